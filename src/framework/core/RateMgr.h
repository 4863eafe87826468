#pragma once

#include "engine/core/App.h"

namespace ham {

/// Shows the rating prompt once for each installation, at the first upgrade after the tutorial.
class RateMgr : public Singleton<RateMgr> {
public:
    void Init();

private:
    void OnShowRate();
};

}  // namespace ham

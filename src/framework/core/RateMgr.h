#pragma once

#include "engine/core/App.h"

namespace ham {

/// Shows the rating prompt once for each installation, at the first upgrade after the tutorial.
class RateMgr : public Singleton<RateMgr> {
public:
    void Init();

    int RateCount() const { return m_rateCount; }
    void SetRateCount(int count);

private:
    void OnShowRate();

    int m_rateCount = 0;
};

}  // namespace ham

#pragma once

#include "engine/core/App.h"
#include "world/autoarea/AutoAreaView.h"
#include "world/scene/PerWorldView.h"

namespace ham {

/// Shows and runs the current world's automatic supply area.
class AutoAreaViewMgr : public Singleton<AutoAreaViewMgr> {
public:
    void Init();
    void Update();

    /// Null when the world has no such area.
    AutoAreaView* ItemView() const { return m_itemView.Get(); }

private:
    void CreateView();

    PerWorldView<AutoAreaView> m_itemView;
};

}  // namespace ham

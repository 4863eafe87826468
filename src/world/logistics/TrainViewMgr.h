#pragma once

#include "engine/core/App.h"
#include "world/logistics/TrainRootView.h"
#include "world/scene/PerWorldView.h"

namespace ham {

/// Shows the train yard of the current world.
class TrainViewMgr : public Singleton<TrainViewMgr> {
public:
    void Init();

    /// Null before Init.
    TrainRootView* CtrlView() const { return m_ctrlView.Get(); }
    /// The train that a forklift there should load, or null.
    TrainView* GetCanUseTrainView(Vec3 forkliftPos);

private:
    void CreateView();

    PerWorldView<TrainRootView> m_ctrlView;
};

}  // namespace ham

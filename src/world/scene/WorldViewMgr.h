#pragma once

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "world/scene/PerWorldView.h"

namespace ham {

/// One world's scenery.
class WorldView {
public:
    explicit WorldView(Node* itemGO) : m_itemGO(itemGO) {}

    void SetData() { m_itemGO->SetActive(true); }
    void ClearData() { m_itemGO->SetActive(false); }

private:
    Node* m_itemGO;
};

/// Shows the scenery of the current world.
class WorldViewMgr : public Singleton<WorldViewMgr> {
public:
    /// Added to a point for LookToBuild, this brings the point near the middle of the screen.
    static constexpr Vec3 kUnlockOffset{-4.559f, 0, 6.32f};

    void Init();

private:
    void CreateView();

    PerWorldView<WorldView> m_worldView;
};

}  // namespace ham

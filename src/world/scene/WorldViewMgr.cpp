/*
 * Swaps the scenery whenever the world changes, loading each world's prefab on the first visit and
 * just reactivating it later.
 */
#include "world/scene/WorldViewMgr.h"

#include "engine/scene/Scene.h"
#include "framework/core/LocalAssetMgr.h"
#include "framework/core/Send.h"

namespace ham {

void WorldViewMgr::Init() {
    CreateView();
    Send::RegisterMsg(SendType::WorldChange, this, &WorldViewMgr::CreateView);
}

void WorldViewMgr::CreateView() {
    m_worldView.Switch([](int worldID) -> std::unique_ptr<WorldView> {
        const Node* original = LocalAssetMgr::Load_Prefab(fmt::format("World/World_{}", worldID));
        // Without a prefab the world has no scenery, and the old one stays hidden.
        if (!original) return nullptr;
        return std::make_unique<WorldView>(Scene::Instance().Instantiate(*original));
    });
}

}  // namespace ham

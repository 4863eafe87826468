#include "framework/core/InstantiateMgr.h"

#include "engine/scene/Scene.h"
#include "framework/core/LocalAssetMgr.h"

namespace ham {

Node* InstantiateMgr::GetFromObjectPool(const std::string& path, const std::string& name) {
    if (Node* parked = m_lot.Take(name)) return parked;

    const Node* original = LocalAssetMgr::Load_Prefab(path + "/" + name);
    if (!original) return nullptr;
    Node* node = Scene::Instance().Instantiate(*original);
    node->SetLocalPosition(Vec3{0});
    node->SetLocalRotation(kNoRotation);
    node->SetActive(false);
    return node;
}

void InstantiateMgr::RecoveryObject(Node* node) {
    if (!m_lot.Knows(*node)) return;
    m_lot.Park(node);
    node->SetParent(nullptr);
}

}  // namespace ham

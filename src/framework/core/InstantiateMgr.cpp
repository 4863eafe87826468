/*
 * Reuses a parked node of the wanted name or clones the prefab, and hands it out hidden for the
 * caller to place and show. A fresh node starts at the origin, while a reused one is not moved
 * here.
 */
#include "framework/core/InstantiateMgr.h"

#include "engine/scene/Scene.h"
#include "framework/core/LocalAssetMgr.h"

namespace ham {

Node* InstantiateMgr::GetFromObjectPool(const std::string& path, const std::string& name) {
    if (Node* parked = m_lot.Take(name)) return parked;

    Node* node = GetObject(path, name);
    if (node) node->SetActive(false);
    return node;
}

Node* InstantiateMgr::GetObject(const std::string& path, const std::string& name, Vec3 spawnPos) {
    const Node* original = LocalAssetMgr::Load_Prefab(path + "/" + name);
    if (!original) return nullptr;
    Node* node = Scene::Instance().Instantiate(*original);
    node->SetLocalPosition(spawnPos);
    node->SetLocalRotation(kNoRotation);
    return node;
}

void InstantiateMgr::RecoveryObject(Node* node) {
    // Take files a row under the name even when it finds nothing, so a kind is known from the
    // first GetFromObjectPool on.
    if (!m_lot.Knows(*node)) return;
    m_lot.Park(node);
    node->SetParent(nullptr);
}

}  // namespace ham

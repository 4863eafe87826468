/*
 * Hands out shown nodes, parked ones first and fresh clones otherwise, and takes them back hidden.
 * Init comes first, as it creates the node that serves as default parent and as parking place.
 */
#include "framework/core/ObjectPool.h"

#include "engine/scene/Scene.h"
#include "framework/core/LocalAssetMgr.h"

namespace ham {

void ObjectPool::Init() {
    m_poolTrans = Scene::Instance().Create("Pool");
}

Node* ObjectPool::Get(const std::string& path, const std::string& name, Node* parent,
                      bool isResetPos) {
    // The path plays no part in this lookup, so template names must be unique across folders.
    Node* node = m_lot.Take(name);
    if (node) {
        node->SetParent(parent);
    } else {
        const Node* original = LocalAssetMgr::Load_Prefab(path.empty() ? name : path + "/" + name);
        if (!original) return nullptr;
        node = Scene::Instance().Instantiate(*original, parent);
    }

    if (isResetPos) {
        node->SetLocalPosition(Vec3{0});
        node->SetLocalRotation(kNoRotation);
    }
    // Shown last, once parent and position are settled.
    node->SetActive(true);
    return node;
}

void ObjectPool::Recycle(Node* node, bool isResetParent) {
    m_lot.Park(node);
    if (isResetParent) node->SetParent(m_poolTrans);
}

}  // namespace ham

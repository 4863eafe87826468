#pragma once

#include <string>

#include "engine/core/App.h"
#include "framework/core/ParkingLot.h"

namespace ham {

/// The main pool of scene objects, made from the templates "Prefab/<path>/<name>".
class ObjectPool : public Singleton<ObjectPool> {
public:
    void Init();
    /// Where returned objects are parked.
    Node* PoolTrans() const { return m_poolTrans; }

    /// A shown object under `parent`; null when there is no such template. Unless its position is
    /// reset, a used one stays where it was in the world and a new one is placed as its template.
    Node* Get(const std::string& path, const std::string& name, Node* parent, bool isResetPos);
    /// The same under the pool's own node.
    Node* Get(const std::string& path, const std::string& name, bool isResetPos) {
        return Get(path, name, m_poolTrans, isResetPos);
    }

    /// Hides the object and ends its Life.
    void Recycle(Node* node, bool isResetParent);

private:
    ParkingLot m_lot;
    Node* m_poolTrans = nullptr;
};

}  // namespace ham

#pragma once

#include <string>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "framework/core/ParkingLot.h"

namespace ham {

/// The pool of things that their user places and shows: pigs, carcasses, scraps and trucks.
class InstantiateMgr : public Singleton<InstantiateMgr> {
public:
    /// A hidden copy of "Prefab/<path>/<name>" at the top of the scene; null when there is no such
    /// template.
    Node* GetFromObjectPool(const std::string& path, const std::string& name);
    /// Hides the object and ends its Life. A kind that this pool never gave out is left alone.
    void RecoveryObject(Node* node);
    /// A fresh copy, unturned, at the top of the scene.
    static Node* GetObject(const std::string& path, const std::string& name,
                           Vec3 spawnPos = Vec3{0});

private:
    ParkingLot m_lot;
};

}  // namespace ham

#pragma once

#include "framework/core/InstantiateMgr.h"
#include "world/machine/MachineViewMgr.h"

namespace ham {

inline Node* PooledCarcass() {
    return InstantiateMgr::Instance().GetFromObjectPool("Excavator", "DiePig");
}

/// Puts a carcass where a truck would stop with it, and has the hall's door hook fetch it.
inline PathMoveProxy* DeliverCarcass(Node* node = PooledCarcass()) {
    node->SetPosition({-1.05f, 1.7f, 38});
    node->SetEuler({0, 90, -180});
    node->SetActive(true);
    auto* carcass = node->Get<PathMoveProxy>();
    MachineViewMgr::Instance().ItemView()->Line().Fetch(carcass);
    return carcass;
}

}  // namespace ham

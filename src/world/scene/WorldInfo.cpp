/*
 * Keeps one world's ownership in memory and in the save, under a key made from its index. Unlock
 * is the paid route: it takes the price from the previous world's purse and then calls
 * SetIsUnlock, which grants ownership without charging.
 */
#include "world/scene/WorldInfo.h"

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/MyEventManager.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/data/WorldRecords.h"

namespace ham {
namespace {

constexpr double kCostPerIndex = 100000;

std::string UnlockKey(const RefWorld& world) {
    return Util::GetSaveKey("WORLD_UNLOCK_KEY", world.Index);
}

}  // namespace

WorldInfo::WorldInfo(const RefWorld& refWorld)
    : m_refWorld(refWorld), m_isUnlock(LocalSave::GetBool(UnlockKey(refWorld), false)) {}

void WorldInfo::SetIsUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(UnlockKey(m_refWorld), value);
    if (value) MyEventManager::Instance().TrackCustomEvent("WorldUnlock", m_refWorld.Index);
}

double WorldInfo::GetCost() const {
    // World 3 costs 300000, paid in world 2's coins.
    return m_refWorld.Index * kCostPerIndex;
}

bool WorldInfo::CanUnlock() const {
    return CurrencyMgr::Instance().GetCoinWithWorld(m_refWorld.Index - 1) >= GetCost();
}

void WorldInfo::Unlock() {
    CurrencyInfo* purse = CurrencyMgr::Instance().GetInfo(m_refWorld.Index - 1);
    // An owned world is turned away first, so a repeated call cannot charge twice.
    if (m_isUnlock || !purse || !CanUnlock()) return;
    // Lives to the end of the method, so it spans both the payment and the unlock.
    const Send::Batch batch;
    purse->MinusCoin(GetCost());
    SetIsUnlock(true);
}

}  // namespace ham

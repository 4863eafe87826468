/*
 * Keeps the diamonds itself and hands coin calls to the purse of a world. Each diamond change
 * passes through SetDiamond, which clamps, saves and announces it. Init must run first, since it
 * loads the diamonds and builds the purses.
 */
#include "framework/core/CurrencyMgr.h"

#include <algorithm>

#include "base/LocalSave.h"
#include "framework/core/Send.h"
#include "framework/data/DesignEnums.h"
#include "monetisation/shop/ShopWindow.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr const char* DIAMOND_KEY = "Diamond";

/// No change moves a balance further than the most it holds, so a sum cannot overflow before it is
/// held.
long long AsChange(long long value) {
    return std::clamp<long long>(value, -LocalSave::kMostCount, LocalSave::kMostCount);
}

int CurWorldID() {
    return WorldMgr::Instance().CurWorldID();
}

}  // namespace

void CurrencyMgr::Init() {
    // A negative saved count is read as 0.
    m_diamond = LocalSave::HeldTo(DIAMOND_KEY, std::max(LocalSave::GetInt(DIAMOND_KEY, 0), 0),
                                  LocalSave::kMostCount);
    m_infoDic.Build();
    Send::RegisterMsg(SendType::GoToMissionTarget, this, [](const Payload& mission) {
        if (mission.Get<MissionType>(0) == MissionType::UseTimeAcc) {
            ShopWindow::Instance().SetData(ShopPageType::TimeWarp);
        }
    });
}

double CurrencyMgr::GetCoin() {
    return GetCoinWithWorld(CurWorldID());
}

void CurrencyMgr::AddCoin(double value) {
    // Without a purse for the current world, nothing changes.
    if (CurrencyInfo* purse = GetInfo(CurWorldID())) purse->AddCoin(value);
}

void CurrencyMgr::MinusCoin(double value) {
    if (CurrencyInfo* purse = GetInfo(CurWorldID())) purse->MinusCoin(value);
}

double CurrencyMgr::GetCoinWithWorld(int worldID) {
    const CurrencyInfo* purse = GetInfo(worldID);
    // A world without a purse reads as 0 coins.
    return purse ? purse->Gold() : 0;
}

void CurrencyMgr::AddDiamond(long long value) {
    SetDiamond(m_diamond + AsChange(value));
}

void CurrencyMgr::MinusDiamond(long long value) {
    // With 5 diamonds, taking 8 gives -3, which SetDiamond turns into 0; a negative value adds.
    SetDiamond(m_diamond - AsChange(value));
}

void CurrencyMgr::SetDiamond(long long value) {
    // Clamped while still wide, as a cast to int first could wrap a large sum.
    m_diamond = static_cast<int>(std::clamp<long long>(value, 0, LocalSave::kMostCount));
    LocalSave::SetInt(DIAMOND_KEY, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

}  // namespace ham

/*
 * Prices the goods that are sold and pays the coins into the purse. It also passes on the trucks'
 * speed-up: the flag is set first and the messages follow, so that listeners read the new value.
 */
#include "world/office/OfficeMgr.h"

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/boosts/ADUpType.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr float kNoAdsPriceMul = 1.1f;
constexpr double kDoubleIncomeMul = 2;

}  // namespace

void OfficeMgr::Init() {
    m_infoDic.Build();
    Send::RegisterMsg(SendType::ADUpUse, this, &OfficeMgr::OnADUpUse);
}

OfficeInfo* OfficeMgr::CurOfficeInfo() {
    return GetInfo(WorldMgr::Instance().CurWorldID());
}

OfficeData* OfficeMgr::GetData(OfficeDataType type) {
    const OfficeInfo* office = CurOfficeInfo();
    return office ? office->GetData(type) : nullptr;
}

double OfficeMgr::Gain(int count) {
    const OfficeData* price = GetData(OfficeDataType::BrickPrice);
    if (!price) return 0;
    double amount = price->GetValue(true) * static_cast<float>(count);
    if (NoAdsMgr::Instance().IsRemoveAllAD()) amount *= kNoAdsPriceMul;
    // From here the two amounts part: 10 goods at 6 each return 60, or 66 with ads removed, while
    // double income pays 120 or 132 before the marketing factor.
    double paid = amount;
    if (DoubleRVMgr::Instance().InUse()) paid *= kDoubleIncomeMul;
    paid *= OfflineMgr::Instance().Profit();
    CurrencyMgr::Instance().AddSales(paid);
    return amount;
}

void OfficeMgr::OnADUpUse(const Payload& msg) {
    if (msg.Get<ADUpType>(0) != ADUpType::TruckUp) return;
    m_truckSpeedUp = msg.Get<bool>(1);
    // Sent without a type, so the office refreshes its trucks but plays no upgrade effect.
    Send::SendMsg(SendType::OfficeUpgrade);
    Send::SendMsg(SendType::ADUpChange, ADUpType::TruckUp);
}

}  // namespace ham

#include "world/office/OfficeMgr.h"

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "world/scene/WorldMgr.h"
#include "progression/offline/OfflineMgr.h"

namespace ham {
namespace {

constexpr float kNoAdsPriceMul = 1.1f;
constexpr double kDoubleIncomeMul = 2;

}  // namespace

void OfficeMgr::Init() {
    m_infoDic.Build();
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
    double paid = amount;
    paid *= OfflineMgr::Instance().Profit(); CurrencyMgr::Instance().AddCoin(paid);
    return amount;
}

}  // namespace ham

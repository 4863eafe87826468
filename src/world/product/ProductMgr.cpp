/*
 * Looks up the current world's ProductInfo afresh on each query, so answers follow a world change
 * without any state kept here. The one thing it tracks is the speed-up offer, whose start and end
 * it turns into messages.
 */
#include "world/product/ProductMgr.h"

#include "framework/core/Send.h"
#include "monetisation/boosts/ADUpType.h"
#include "progression/research/ResearchMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {

void ProductMgr::Init() {
    m_infoDic.Build();
    Send::RegisterMsg(SendType::ADUpUse, this, &ProductMgr::OnADUpUse);
}

ProductInfo* ProductMgr::CurProductInfo() {
    return GetInfo(WorldMgr::Instance().CurWorldID());
}

ProductData* ProductMgr::GetData(ProductDataType type) {
    const ProductInfo* intake = CurProductInfo();
    return intake ? intake->GetData(type) : nullptr;
}

bool ProductMgr::CanUpgrade() {
    const ProductInfo* intake = CurProductInfo();
    return intake && intake->CanUpgrade();
}

float ProductMgr::GetResearchProfit(ResearchSkillType skillType) const {
    return ResearchMgr::Instance().GetProfit(WorldMgr::Instance().CurWorldID(), ResearchArea::Sand,
                                             skillType);
}

// Slot 0 of the message names the offer and slot 1 says whether it is now on.
void ProductMgr::OnADUpUse(const Payload& msg) {
    if (msg.Get<ADUpType>(0) != ADUpType::ExcavatorUp) return;
    // Set before the messages go out, so that a listener calling ExcavatorSpeedUp reads the new
    // state.
    m_excavatorSpeedUp = msg.Get<bool>(1);
    Send::SendMsg(SendType::ProductUpgrade);
    Send::SendMsg(SendType::ADUpChange, ADUpType::ExcavatorUp);
}

}  // namespace ham

#include "world/product/ProductMgr.h"

#include "framework/core/Send.h"
#include "world/scene/WorldMgr.h"
#include "progression/research/ResearchMgr.h"

namespace ham {

void ProductMgr::Init() {
    m_infoDic.Build();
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

float ProductMgr::GetResearchProfit(ResearchSkillType skillType) const { return ResearchMgr::Instance().GetProfit(WorldMgr::Instance().CurWorldID(), ResearchArea::Sand, skillType);
}

}  // namespace ham

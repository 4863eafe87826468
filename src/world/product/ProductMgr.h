#pragma once

#include "engine/core/App.h"
#include "framework/data/PerWorld.h"
#include "world/product/ProductInfo.h"

namespace ham {

class Payload;

/// Owns every world's intake building. Queries without a world id are about the current world.
class ProductMgr : public Singleton<ProductMgr> {
public:
    void Init();

    ProductInfo* GetInfo(int worldID) { return m_infoDic.Find(worldID); }
    ProductInfo* CurProductInfo();
    ProductData* GetData(ProductDataType type);
    bool CanUpgrade();
    float GetResearchProfit(ResearchSkillType skillType) const;

    /// Whether the stun stations' speed-up offer is running.
    bool ExcavatorSpeedUp() const { return m_excavatorSpeedUp; }

private:
    void OnADUpUse(const Payload& msg);

    PerWorld<ProductInfo> m_infoDic;
    bool m_excavatorSpeedUp = false;
};

}  // namespace ham

#pragma once

#include <utility>

#include "framework/core/ToolMgr.h"
#include "world/upgrade/BaseUpgradeData.h"

namespace ham {

/// Ties one family of upgrades to its two tables: the items, and their prices by level.
template <UpgradeType kFamily, class Ref, class RefLvCost>
class UpgradeFamily : public BaseUpgradeData {
public:
    using Record = Ref;
    using DataType = decltype(std::declval<Ref>().Type());

    UpgradeFamily(std::string saveKey, const Ref& refData, int worldID)
        : BaseUpgradeData(kFamily, std::move(saveKey), refData, worldID),
          m_refData(refData),
          m_lvCost(RefLvCost::GetRef(Level())) {}

    const Ref& RefData() const { return m_refData; }
    DataType Type() const { return m_refData.Type(); }

    /// The one figure that is shown, checked and charged.
    double GetCost() const final {
        return m_lvCost ? ToolMgr::PriceAsShown(CostFrom(*m_lvCost)) : 0;
    }

protected:
    virtual double CostFrom(const RefLvCost& lvCost) const = 0;

private:
    void SetLevelCostData() final { m_lvCost = RefLvCost::GetRef(Level()); }

    const Ref& m_refData;
    const RefLvCost* m_lvCost;
};

}  // namespace ham

/*
 * Prices and values the upgrades of the automatic supply area. The factory picks the class by the
 * row's type; each class takes its own column of the level's cost row, and OnUpgraded announces an
 * upgrade and tracks it.
 */
#include "world/autoarea/AutoAreaData.h"

#include "engine/core/Text.h"
#include "framework/core/Send.h"

namespace ham {
namespace {

constexpr float kSpeedPerLevel = 0.1f;

/// Sold at its full list price.
struct AutoAreaRigSpeedData : AutoAreaData {
    using AutoAreaData::AutoAreaData;

    double CostFrom(const RefAutoAreaLvCost& lvCost) const override {
        return lvCost.RigSpeed * Discount(ManagerCardSkill::SpeedCost);
    }
    float GetValue(bool enableBonuse) const override {
        // Level 1 gives 1 and each further level adds 0.1, so level 3 gives 1.2.
        const float speed = (Level() - 1) * kSpeedPerLevel + 1;
        if (!enableBonuse) return speed;
        // The two bonuses are added before they multiply the speed: at 1.2, a manager's 0.5 and a
        // research profit of 0.2 give 1.2 * 1.7 = 2.04.
        return speed * (1 + GetManagerSkillEffect(ManagerCardSkill::Efficient) +
                        GetResearchProfit(ResearchArea::Sand, ResearchSkillType::AutoAreaSpeed));
    }
    std::string GetValueDesc() const override {
        return WithBonusText(PercentText(GetValue(true)),
                             GetManagerSkillEffect(ManagerCardSkill::Efficient));
    }
};

/// Nothing in the plant depends on this one.
struct AutoAreaRigCapacity : AutoAreaData {
    using AutoAreaData::AutoAreaData;

    double CostFrom(const RefAutoAreaLvCost& lvCost) const override {
        // Unlike the speed, this price is also scaled by kCostMul, and its discount hangs on a
        // manager skill of its own.
        return lvCost.RigCapacity * kCostMul * Discount(ManagerCardSkill::CapacityCost);
    }
};

}  // namespace

void AutoAreaData::OnUpgraded() {
    Send::SendMsg(SendType::AutoAreaUpgrade);
    TrackCustomEvent(Type() == AutoAreaDataType::RigSpeed ? "AutoAreaSpeed" : ToText(Type()));
}

std::unique_ptr<AutoAreaData> AutoAreaDataSimpleFactory::CreateData(const std::string& saveKey,
                                                                    const RefAutoArea& refData,
                                                                    int worldID) {
    switch (refData.Type()) {
        case AutoAreaDataType::RigSpeed:
            return std::make_unique<AutoAreaRigSpeedData>(saveKey, refData, worldID);
        case AutoAreaDataType::RigCapacity:
            return std::make_unique<AutoAreaRigCapacity>(saveKey, refData, worldID);
    }
    // Reached when the row holds a number outside the enum, so callers have to check for null.
    return nullptr;
}

}  // namespace ham

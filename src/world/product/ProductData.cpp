/*
 * Prices the station and truck upgrades, works out what speed and capacity are worth at a level,
 * and announces a purchase. CreateData picks the subclass by the type in the reference data, and
 * each subclass reads its own column of the level's costs. After a purchase OnUpgraded reports the
 * mission first and then tells the rest of the game through messages; the advert comes last.
 */
#include "world/product/ProductData.h"

#include "engine/core/Text.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr float kSpeedPerLevel = 0.05f;
constexpr float kShownSpeedAtStart = 0.1f;
constexpr int kLevelsPerHookLine = 20;
constexpr int kHooksPerLine = 3;

/// Lets the parked trucks glide forward before the new one appears behind them.
constexpr float kNewTruckDelay = 0.2f;

struct ProductExcavatorCountData : ProductData {
    using ProductData::ProductData;

    double CostFrom(const RefProductLvCost& lvCost) const override {
        return lvCost.ExcavatorCount * kCostMul;
    }
};

struct ProductExcavatorSpeedData : ProductData {
    using ProductData::ProductData;

    double CostFrom(const RefProductLvCost& lvCost) const override {
        return lvCost.ExcavatorSpeed * kCostMul * Discount(ManagerCardSkill::SpeedCost);
    }
    float GetValue(bool) const override {
        // Level 21 gives 20 * 0.05 + 1 = 2. The bonuses are added up before they multiply, so 0.2
        // and 0.1 make it 2.6. The flag is ignored: the bonuses are in either way.
        return ((Level() - 1) * kSpeedPerLevel + 1) *
               (1 + GetManagerSkillEffect(ManagerCardSkill::Efficient) +
                GetResearchProfit(ResearchArea::Sand, ResearchSkillType::ExcavatorSpeed));
    }
    std::string GetValueDesc() const override {
        // Shows the gain over speed 1 on top of a base of 0.1, as a percentage. A plain level 1
        // thus comes to 0.1 and not to nothing, and a speed of 2.6 to 1.7.
        return WithBonusText(PercentText(GetValue(true) - 1 + kShownSpeedAtStart),
                             GetManagerSkillEffect(ManagerCardSkill::Efficient));
    }
};

struct ProductExcavatorCapacityData : ProductData {
    using ProductData::ProductData;

    double CostFrom(const RefProductLvCost& lvCost) const override {
        return lvCost.ExcavatorCapacity * kCostMul * Discount(ManagerCardSkill::CapacityCost);
    }
    float GetValue(bool) const override {
        // Whole division: level 45 gives 45 / 20 + 1 = 3 lines, and so 9 hooks.
        const int lines = Level() / kLevelsPerHookLine + 1;
        return static_cast<float>(lines * kHooksPerLine);
    }
    std::string GetValueDesc() const override {
        return WithBonusText(ToText(GetValue(true)),
                             GetManagerSkillEffect(ManagerCardSkill::Capacity));
    }
};

struct ProductTruckCountData : ProductData {
    using ProductData::ProductData;

    double CostFrom(const RefProductLvCost& lvCost) const override {
        return lvCost.TruckCount * kCostMul;
    }
};

}  // namespace

bool ProductData::IsTutorial() const {
    return Type() == ProductDataType::ExcavatorSpeed && Level() < 2 &&
           TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::UpgradeGrape;
}

void ProductData::OnUpgraded() {
    ReportMission(RefData().MissionType);
    // Holds a copy of the type, because for a truck this runs after OnUpgraded has returned. The
    // stations look at that type to tell the message from the office's.
    const auto announce = [type = Type()] { Send::SendMsg(SendType::ProductUpgrade, type); };
    if (Type() == ProductDataType::TruckCount) {
        // The unlock goes out at once and the upgrade message 0.2 seconds later, so for a truck
        // the code below runs in between.
        Send::SendMsg(SendType::OnTruckUnlock);
        ToolMgr::DelayCallBack(announce, kNewTruckDelay);
    } else {
        announce();
    }
    Send::SendMsg(SendType::ShowRate);
    TrackCustomEvent(ToText(Type()));
    if (Type() == ProductDataType::ExcavatorCount || Type() == ProductDataType::TruckCount) {
        MyAdManager::Instance().ShowInterstitialAD();
    }
}

std::unique_ptr<ProductData> ProductDataSimpleFactory::CreateData(const std::string& saveKey,
                                                                  const RefProduct& refData,
                                                                  int worldID) {
    switch (refData.Type()) {
        case ProductDataType::ExcavatorCount:
            return std::make_unique<ProductExcavatorCountData>(saveKey, refData, worldID);
        case ProductDataType::ExcavatorSpeed:
            return std::make_unique<ProductExcavatorSpeedData>(saveKey, refData, worldID);
        case ProductDataType::ExcavatorCapacity:
            return std::make_unique<ProductExcavatorCapacityData>(saveKey, refData, worldID);
        case ProductDataType::TruckCount:
            return std::make_unique<ProductTruckCountData>(saveKey, refData, worldID);
        case ProductDataType::TruckSpeed: break;  // The office sells that one.
    }
    // Reached for the truck's speed, and for a type that the switch does not name, so a caller has
    // to expect null.
    return nullptr;
}

}  // namespace ham

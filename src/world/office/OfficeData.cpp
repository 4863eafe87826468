/*
 * Turns an office item's level into a price or a speed, its cost and its text, with one small
 * class for each kind of item. CreateData picks the class from the table row, and callers see only
 * OfficeData. GetValue starts from the level and, when asked, multiplies by one plus the sum of
 * the bonuses. After a purchase OnUpgraded reports the mission and sends the messages on which
 * views and windows refresh.
 */
#include "world/office/OfficeData.h"

#include "engine/core/Text.h"
#include "framework/core/Send.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr float kFirstPrice = 5;
constexpr float kPricePerLevel = 0.5f;
constexpr float kTruckSpeedPerLevel = 0.05f;
constexpr float kForkliftSpeedPerLevel = 0.005f;

/// Coins for one ham.
struct OfficeBrickPriceData : OfficeData {
    using OfficeData::OfficeData;

    double CostFrom(const RefOfficeLvCost& lvCost) const override {
        // Of the three costs, only this one has a manager card discount.
        return lvCost.BrickPrice * kCostMul * Discount(ManagerCardSkill::PriceCost);
    }
    float GetValue(bool enableBonuse) const override {
        // The first level adds nothing: level 1 gives 5, and level 11 gives 10.
        const float price = kFirstPrice + (Level() - 1) * kPricePerLevel;
        return enableBonuse ? price * (1 + GetManagerSkillEffect(ManagerCardSkill::BrickPrice))
                            : price;
    }
    std::string GetValueDesc() const override {
        return WithBonusText(NumberText(GetValue(true), "0.0"),
                             GetManagerSkillEffect(ManagerCardSkill::BrickPrice));
    }
};

struct OfficeTruckSpeedData : OfficeData {
    using OfficeData::OfficeData;

    double CostFrom(const RefOfficeLvCost& lvCost) const override {
        return lvCost.TruckSpeed * kCostMul;
    }
    float GetValue(bool enableBonuse) const override {
        // This is a share, which the text shows as a percentage: level 4 gives 0.2.
        const float speed = Level() * kTruckSpeedPerLevel;
        if (!enableBonuse) return speed;
        // Cards and research are added before they multiply: 0.2 and 0.1 make 1.3 times, not 1.32.
        return speed * (1 + CardBonus() +
                        GetResearchProfit(ResearchArea::Sand, ResearchSkillType::TruckSpeed));
    }
    std::string GetValueDesc() const override {
        // The value includes research, but the bonus passed beside it is that of the cards alone.
        return WithBonusText(PercentText(GetValue(true)), CardBonus());
    }
    float CardBonus() const {
        return GetManagerSkillEffect(ManagerCardSkill::VehicleSpeed) +
               GetManagerSkillEffect(ManagerCardSkill::TruckSpeed);
    }
};

struct OfficeForkliftSpeedData : OfficeData {
    using OfficeData::OfficeData;

    double CostFrom(const RefOfficeLvCost& lvCost) const override {
        return lvCost.ForkliftSpeed * kCostMul;
    }
    float GetValue(bool enableBonuse) const override {
        // A level counts for a tenth of what it does for trucks: level 10 gives 0.05.
        const float speed = Level() * kForkliftSpeedPerLevel;
        if (!enableBonuse) return speed;
        return speed * (1 + CardBonus() +
                        GetResearchProfit(ResearchArea::Factory, ResearchSkillType::ForkliftSpeed));
    }
    std::string GetValueDesc() const override {
        return WithBonusText(PercentText(GetValue(true)), CardBonus());
    }
    float CardBonus() const {
        // The vehicle card counts for forklifts and trucks alike; the second card is the
        // forklifts' own.
        return GetManagerSkillEffect(ManagerCardSkill::VehicleSpeed) +
               GetManagerSkillEffect(ManagerCardSkill::ForkliftSpeed);
    }
};

}  // namespace

bool OfficeData::IsTutorial() const {
    // Holds only until the first purchase takes the price to level 2.
    return Type() == OfficeDataType::BrickPrice && Level() < 2 &&
           TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::UpgradeOffice;
}

void OfficeData::OnUpgraded() {
    ReportMission(RefData().MissionType);
    // The other two buildings list office items in their windows, so they hear of this too. The
    // type is the office's own, and none of theirs: their views play nothing for it.
    Send::SendMsg(SendType::OfficeUpgrade, Type());
    Send::SendMsg(SendType::MachineUpgrade, Type());
    Send::SendMsg(SendType::ProductUpgrade, Type());
    Send::SendMsg(SendType::ShowRate);
    TrackCustomEvent(Type() == OfficeDataType::BrickPrice ? "FoodPrice" : ToText(Type()));
}

std::unique_ptr<OfficeData> OfficeDataSimpleFactory::CreateData(const std::string& saveKey,
                                                                const RefOffice& refData,
                                                                int worldID) {
    switch (refData.Type()) {
        case OfficeDataType::TruckSpeed:
            return std::make_unique<OfficeTruckSpeedData>(saveKey, refData, worldID);
        case OfficeDataType::BrickPrice:
            return std::make_unique<OfficeBrickPriceData>(saveKey, refData, worldID);
        case OfficeDataType::ForkliftSpeed:
            return std::make_unique<OfficeForkliftSpeedData>(saveKey, refData, worldID);
    }
    // Reached by a row whose type matches no case.
    return nullptr;
}

}  // namespace ham

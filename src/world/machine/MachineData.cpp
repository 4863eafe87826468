/*
 * Sets the price and the effect of each factory upgrade. CreateData picks a subclass by the
 * upgrade's type, and that subclass works out its cost in CostFrom and, where it has one, its
 * value in GetValue and the text for it in GetValueDesc. The level is the common input to the
 * values, with research and manager bonuses as factors on top. After an upgrade, OnUpgraded passes
 * the news on by messages, which is how the machines in the hall come to redraw themselves.
 */
#include "world/machine/MachineData.h"

#include "engine/core/Text.h"
#include "framework/core/Send.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr double kSecondStationPrice = 5000;
constexpr float kStationPricePerLevel = 65000;
constexpr float kStationPriceOffset = 50000;
constexpr float kStationPriceMul = 0.8f;
constexpr float kLanePriceMul = 3;
constexpr double kStationCapacityPriceMul = 3;
constexpr float kPressSpeedPerLevel = 0.1f;
constexpr float kLaneSpeedPerLevel = 0.04f;

/// The number of output stations.
struct MachineLevelData : MachineData {
    using MachineData::MachineData;

    double CostFrom(const RefMachineLvCost&) const override {
        // The second station has a fixed price, as the formula below would give 12000 at level 1.
        if (Level() == 1) return kSecondStationPrice * kCostMul;
        // Level 2 gives (65000 * 2 - 50000) * 0.8 = 64000, and level 3 gives 116000, both before
        // kCostMul.
        const float price =
            (kStationPricePerLevel * Level() - kStationPriceOffset) * kStationPriceMul;
        return double{price} * kCostMul;
    }
    bool CanFreeUpgrade() const override { return false; }
};

// The rate is a reference to one of the constants above, so each rate makes a type of its own. The
// peel and cut speeds share a rate and are therefore the same type.
template <const float& kPerLevel>
struct SpeedData : MachineData {
    using MachineData::MachineData;

    double CostFrom(const RefMachineLvCost& lvCost) const override {
        // Speed upgrades take their price from the same column as the station capacity, which
        // charges three times as much. A change to that column moves both.
        return lvCost.Station1Capacity * kCostMul;
    }
    float GetValue(bool) const override {
        // At level 5 the press gets 0.5 and a lane 0.2, before the research bonus. The flag for
        // bonuses has no effect here.
        return Level() * kPerLevel *
               (1 + GetResearchProfit(ResearchArea::Factory, ResearchSkillType::ProductSpeed));
    }
    std::string GetValueDesc() const override { return PercentText(GetValue(true)); }
};
using MachineProductSpeedData = SpeedData<kPressSpeedPerLevel>;
using PeelMachineLevelData = SpeedData<kLaneSpeedPerLevel>;
using CutMachineLevelData = SpeedData<kLaneSpeedPerLevel>;

struct MachineForkLiftCountData : MachineData {
    using MachineData::MachineData;

    double CostFrom(const RefMachineLvCost& lvCost) const override {
        return lvCost.ForkliftCount * kCostMul;
    }
    bool CanFreeUpgrade() const override { return false; }
};

/// Hams on one fork: six, and one more with each level.
struct MachineForkliftCapacityData : MachineData {
    using MachineData::MachineData;

    double CostFrom(const RefMachineLvCost& lvCost) const override {
        return lvCost.ForkliftCapacity * kCostMul *
               Discount(ManagerCardSkill::ForkliftCapacityCost);
    }
    float GetValue(bool) const override {
        // The two bonuses are added together before they multiply. At level 3 the base is 8, and
        // two bonuses of 0.25 make it 8 * 1.5 = 12.
        return (Level() + 5) *
               (1 + GetManagerSkillEffect(ManagerCardSkill::ForkliftCapacity) +
                GetResearchProfit(ResearchArea::Factory, ResearchSkillType::ForkliftCapacity));
    }
    std::string GetValueDesc() const override {
        return WithBonusText(ToText(GetValue(true)),
                             GetManagerSkillEffect(ManagerCardSkill::ForkliftCapacity));
    }
};

/// Hams on one station's pile: twenty, and ten more with each level.
struct MachineStationCapacityData : MachineData {
    using MachineData::MachineData;

    double CostFrom(const RefMachineLvCost& lvCost) const override {
        return lvCost.Station1Capacity * kStationCapacityPriceMul * kCostMul *
               Discount(ManagerCardSkill::MachineCapacityCost);
    }
    float GetValue(bool enableBonuse) const override {
        // Level 2 gives 30 hams, and a manager effect of 0.5 raises that to 45. Without
        // enableBonuse the caller gets the plain 30.
        const float hams = 10.0f * (Level() + 1);
        return enableBonuse ? hams * (1 + GetManagerSkillEffect(ManagerCardSkill::MachineCapacity))
                            : hams;
    }
    std::string GetValueDesc() const override {
        return WithBonusText(ToText(GetValue(true)),
                             GetManagerSkillEffect(ManagerCardSkill::MachineCapacity));
    }
};

/// Every further lane costs the same.
struct LaneCountData : MachineData {
    using MachineData::MachineData;

    double CostFrom(const RefMachineLvCost&) const override {
        // The price comes from the upgrade's own data and not from the level's row, so a base cost
        // of 1000 gives 3000 at any level.
        return RefData().BaseCost * kLanePriceMul;
    }
};
using PeelMachineCountData = LaneCountData;
using CutMachineCountData = LaneCountData;

}  // namespace

// True only for the station capacity, below level 2, while the tutorial stands at its upgrade
// step.
bool MachineData::IsTutorial() const {
    return Type() == MachineDataType::StationCapacity && Level() < 2 &&
           TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::UpgradeMachine;
}

void MachineData::OnUpgraded() {
    ReportMission(RefData().MissionType);
    // The type travels as the first value of the message, where BaseMachine reads it to decide
    // whether to play its effect.
    Send::SendMsg(SendType::MachineUpgrade, Type());
    Send::SendMsg(SendType::ShowRate);
    TrackCustomEvent(ToText(Type()));
    // The advertisement comes last, after the messages have been sent, and only for a further
    // forklift.
    if (Type() == MachineDataType::ForkliftCount) MyAdManager::Instance().ShowInterstitialAD();
}

std::unique_ptr<MachineData> MachineDataSimpleFactory::CreateData(const std::string& saveKey,
                                                                  const RefMachine& refData,
                                                                  int worldID) {
    // There is no default case, so a type that is not listed falls through to the null below. A
    // new type needs a case here.
    switch (refData.Type()) {
        case MachineDataType::MachineLv:
            return std::make_unique<MachineLevelData>(saveKey, refData, worldID);
        case MachineDataType::ProductSpeed:
            return std::make_unique<MachineProductSpeedData>(saveKey, refData, worldID);
        case MachineDataType::ForkliftCount:
            return std::make_unique<MachineForkLiftCountData>(saveKey, refData, worldID);
        case MachineDataType::ForkliftCapacity:
            return std::make_unique<MachineForkliftCapacityData>(saveKey, refData, worldID);
        case MachineDataType::StationCapacity:
            return std::make_unique<MachineStationCapacityData>(saveKey, refData, worldID);
        case MachineDataType::PeelCount:
            return std::make_unique<PeelMachineCountData>(saveKey, refData, worldID);
        case MachineDataType::PeelSpeed1:
            return std::make_unique<PeelMachineLevelData>(saveKey, refData, worldID);
        case MachineDataType::CutCount:
            return std::make_unique<CutMachineCountData>(saveKey, refData, worldID);
        case MachineDataType::CutSpeed1:
            return std::make_unique<CutMachineLevelData>(saveKey, refData, worldID);
    }
    return nullptr;
}

}  // namespace ham

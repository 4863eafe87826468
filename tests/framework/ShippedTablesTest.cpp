/*
 * Checks the game's data tables rather than its code: icons exist, prices do not fall, missions
 * can be reached, bonuses stay within bounds, chests can be filled, research hangs together and
 * numbered lists have no gaps. The tests read the rows through each record's cacheMap or, for
 * prices, upgrade the items of a running game. Helpers work out the extremes a player can reach,
 * such as top levels and the sum of card or research bonuses, and the tests hold their limits
 * against these.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/scene/Resources.h"
#include "framework/data/ProgressionRecords.h"
#include "support/GameDriver.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ProductMgr.h"

namespace ham {
namespace {

// Counted at compile time from the enum's Boost.Describe data, so a new enumerator raises the
// counts expected below by itself.
template <class Enum>
constexpr size_t kValueCount =
    boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value;

constexpr int kTopCardLevel = 30;

/// Rules that whoever tunes the tables must keep.
struct ShippedTables : testing::Test {
    GameDriver game{AfterTutorial()};
};

template <class Record>
void ExpectIcons(std::string Record::*icon = &Record::IconStr) {
    for (const auto& [key, row] : Record::cacheMap()) {
        EXPECT_TRUE(Resources::Instance().ReadAsset("Atlas/UI/" + row.*icon + ".svg")) << row.*icon;
    }
}

void ExpectRisingPricesUpToTheTop(const auto& items, size_t count) {
    EXPECT_EQ(items.size(), count);
    for (auto* item : items) {
        SCOPED_TRACE(ToText(item->Type()));
        // Really upgrades each item, level by level, and leaves it at the top. A price may stay
        // the same but not fall: 10, 10, 12 passes, 10, 9 does not.
        for (double last = 0; !item->IsMax(); item->TryUpgrade(true)) {
            EXPECT_GE(item->GetCost(), last) << "level " << item->Level();
            last = item->GetCost();
        }
        EXPECT_EQ(item->Level(), item->GetMaxLevel());
    }
}

/// The top level of the upgrade that reports each mission type.
std::map<MissionType, int> TopLevels() {
    std::map<MissionType, int> top;
    const auto add = [&](const auto& rows) {
        for (const auto& [key, row] : rows) top[row.MissionType] = row.MaxLv;
    };
    add(RefMachine::cacheMap());
    add(RefProduct::cacheMap());
    add(RefOffice::cacheMap());
    return top;
}

/// What all managers of a building give together at their top level.
float BestCardBonus(ManagerCardType type, ManagerCardSkill skill) {
    float sum = 0;
    for (const auto& [key, card] : RefManagerCard::cacheMap()) {
        for (const int id : card.Skills) {
            const RefManagerCardSkill* row = RefManagerCardSkill::GetRef(id);
            if (!row || card.ManagerCardType != type || row->Skill != skill) continue;
            // For instance, Value 0.1, RarityMul 0.05 and LvMul 0.01 at rarity 3 give 0.1 + 0.05 *
            // 2 + 0.01 * 29 = 0.49. Rarity and level count from 1, so the first step of each adds
            // nothing.
            sum += row->Value + row->RarityMul * (static_cast<int>(card.Rarity) - 1) +
                   row->LvMul * (kTopCardLevel - 1);
        }
    }
    return sum;
}

float AllResearch(ResearchSkillType skill) {
    float sum = 0;
    for (const auto& [key, node] : RefResearch::cacheMap()) {
        // A node adds its Profit once, however often it lists the skill.
        if (std::ranges::count(node.ResearchSkills, static_cast<int>(skill))) sum += node.Profit;
    }
    return sum;
}

TEST_F(ShippedTables, NameOnlyIconsThatExist) {
    ExpectIcons<RefWorld>(&RefWorld::Icon);
    ExpectIcons<RefMachine>();
    ExpectIcons<RefProduct>();
    ExpectIcons<RefOffice>();
    ExpectIcons<RefAutoArea>();
    ExpectIcons<RefResearch>();
    ExpectIcons<RefManagerCard>();
    ExpectIcons<RefManagerCardSkill>();
    ExpectIcons<RefChest>();
    ExpectIcons<RefMission>();
}

TEST_F(ShippedTables, PriceEveryLevelOfEveryUpgrade) {
    const ProductInfo& intake = *ProductMgr::Instance().GetInfo(1);
    auto intakeItems = intake.GetDatas();
    // GetDatas leaves these two counts out, so they are added to a copy of its list to make up the
    // four.
    intakeItems.push_back(intake.GetData(ProductDataType::ExcavatorCount));
    intakeItems.push_back(intake.GetData(ProductDataType::TruckCount));
    ExpectRisingPricesUpToTheTop(intakeItems, 4);
    ExpectRisingPricesUpToTheTop(MachineMgr::Instance().GetInfo(1)->GetDatas(), 9);
    ExpectRisingPricesUpToTheTop(OfficeMgr::Instance().GetInfo(1)->GetDatas(), 3);
    ExpectRisingPricesUpToTheTop(AutoAreaMgr::Instance().GetInfo(1)->GetDatas(), 2);
}

TEST_F(ShippedTables, GiveEachWorldWholeSetsOfReachableMissions) {
    const std::map<MissionType, int> top = TopLevels();
    std::map<int, std::vector<MissionType>> byWorld;
    for (const auto& [id, mission] : RefMission::cacheMap()) {
        SCOPED_TRACE(id);
        const MissionType type = mission.MissionType;
        byWorld[mission.FactorId].push_back(type);
        EXPECT_EQ(mission.MissionMethod == MissionMethod::Global, top.contains(type));
        // A mission may ask for no more than the top level of the upgrade that reports its type.
        // Types without such an upgrade get 100, except NewManager, which is bounded by the number
        // of cards there are.
        int limit = top.contains(type) ? top.at(type) : 100;
        if (type == MissionType::NewManager)
            limit = static_cast<int>(RefManagerCard::cacheMap().size());
        EXPECT_LE(mission.Condition, limit);
        EXPECT_TRUE(mission.Condition > 0 || type == MissionType::EarnCash ||
                    type == MissionType::SpendCash);
        EXPECT_THAT(mission.Desc, testing::HasSubstr("{0}"));
    }
    EXPECT_EQ(byWorld.size(), RefWorld::cacheMap().size());
    std::set<MissionType> allTypes;
    int expectedWorld = 1;
    for (const auto& [world, types] : byWorld) {
        // The map is sorted by world, so the numbers must run 1, 2, 3 and so on without a gap.
        EXPECT_EQ(world, expectedWorld++);
        EXPECT_NE(RefWorld::GetRef(world), nullptr);
        EXPECT_EQ(types.size() % 3, 0u);
        // A plant can run out of things to buy, so no mission may wait behind one for spending.
        EXPECT_EQ(std::count(types.begin(), types.end() - 1, MissionType::SpendCash), 0);
        allTypes.insert(types.begin(), types.end());
    }
    // Exactly one value of the enum is left without a mission.
    EXPECT_EQ(allTypes.size(), kValueCount<MissionType> - 1);
}

TEST_F(ShippedTables, NeverLetBonusesTakeAPriceOrATimeToZero) {
    using enum ManagerCardSkill;
    for (const auto& [key, card] : RefManagerCard::cacheMap()) {
        for (const auto skill :
             {SpeedCost, CapacityCost, ForkliftCapacityCost, MachineCapacityCost, PriceCost}) {
            EXPECT_LT(BestCardBonus(card.ManagerCardType, skill), 0.75f) << ToText(skill);
        }
    }
    // Cards give fractions and research gives percent, hence the division by 100 before they are
    // added.
    const float forkliftBonus = BestCardBonus(ManagerCardType::Office, VehicleSpeed) +
                                BestCardBonus(ManagerCardType::Office, ForkliftSpeed) +
                                AllResearch(ResearchSkillType::ForkliftSpeed) / 100;
    // At a top level of 100, a bonus of 0.5 gives 100 * 0.005 * 1.5 = 0.75 and passes, while 0.7
    // gives 0.85 and fails.
    EXPECT_LT(TopLevels().at(MissionType::ForkliftSpeed) * 0.005f * (1 + forkliftBonus), 0.8f);
    EXPECT_LE(AllResearch(ResearchSkillType::ForkliftLoadTime), 2);
    EXPECT_LE(AllResearch(ResearchSkillType::TruckLoadTime) +
                  AllResearch(ResearchSkillType::ExcavatorUnloadTime),
              3);
}

TEST_F(ShippedTables, FillEveryChestWithPositiveSharesOfCardsThatCanLevelUp) {
    std::map<ManagerCardRarity, int> cards;
    for (const auto& [key, card] : RefManagerCard::cacheMap()) ++cards[card.Rarity];
    EXPECT_NE(RefManagerCard::GetRef(3005), nullptr);
    EXPECT_EQ(RefCardRarity::cacheMap().size(), cards.size());
    std::set<std::pair<ManagerCardRarity, int>> levels;
    for (const auto& [key, row] : RefManagerCardLv::cacheMap()) {
        // The set counts each pair of rarity and level once, so every rarity that has cards needs
        // all 30 levels, each with a positive Exp.
        if (row.Exp > 0 && row.Level <= kTopCardLevel) levels.emplace(row.Rarity, row.Level);
    }
    EXPECT_EQ(levels.size(), cards.size() * kTopCardLevel);

    std::set<ChestRarity> kinds;
    for (const auto& [key, chest] : RefChest::cacheMap()) {
        SCOPED_TRACE(key);
        kinds.insert(chest.ChestRarity);
        // Whole-number division: 50 cards among 5 managers make a share of 10. It must exceed
        // Offset, so that a share lowered by the full Offset still holds a card.
        const int share = chest.CardCount / chest.MgrCount;
        EXPECT_GT(share, chest.Offset);
        for (const auto& counts : {chest.CardLuckList, chest.CardNormalList}) {
            ASSERT_EQ(counts.size(), chest.CardRarityList.size());
            for (size_t i = 0; i < counts.size(); ++i)
                EXPECT_LE(counts[i], cards[chest.CardRarityList[i]]);
            const int drawn = std::reduce(counts.begin(), counts.end());
            // Even if each draw but the last takes the share plus Offset, something must be left.
            // With 50 cards, a share of 10 and 5 draws, an Offset of 2 uses up 4 * 12 = 48 and
            // leaves 2; an Offset of 3 would need 52 and fail.
            EXPECT_LT((drawn - 1) * (share + chest.Offset), chest.CardCount);
        }
    }
    EXPECT_EQ(kinds.size(), kValueCount<ChestRarity>);
}

TEST_F(ShippedTables, HangEachResearchNodeFromTheStepAbove) {
    for (const auto& [key, node] : RefResearch::cacheMap()) {
        SCOPED_TRACE(key);
        for (const int id : node.Conditions) {
            // Id 0 is accepted as "no condition" at step 1 alone; on later steps it is looked up
            // like any other id.
            if (id == 0 && node.Step == 1) continue;
            const RefResearch* condition = RefResearch::GetRef(id);
            ASSERT_NE(condition, nullptr);
            EXPECT_EQ(condition->ResearchArea, node.ResearchArea);
            EXPECT_EQ(condition->Step, node.Step - 1);
        }
        // A skill is only ever asked of its own area: the hundreds belong to the factory.
        for (const int skill : node.ResearchSkills) {
            // Catches an id that the enum has no name for, which would read as the bare number.
            EXPECT_NE(ToText(static_cast<ResearchSkillType>(skill)), ToText(skill));
            EXPECT_EQ(skill < 200, node.ResearchArea == ResearchArea::Factory);
        }
    }
}

TEST_F(ShippedTables, NumberTheirListsWithoutGaps) {
    // The count runs on past the loop: seven rows from 1 leave it at 8, and 8 - 1 must equal the
    // last number, so an empty table or one cut short fails too.
    const auto expectRun = [](const auto& rows, auto field, int first, int last) {
        for (const auto& [key, row] : rows) EXPECT_EQ(row.*field, first++);
        EXPECT_EQ(first - 1, last);
    };
    expectRun(RefSign::cacheMap(), &RefSign::Day, 1, 7);
    expectRun(RefGuideDes::cacheMap(), &RefGuideDes::ID, 1, 8);
    // 308 / 3 is 102 in whole numbers: one unit for every three powers of ten up to the largest
    // double, which makes 103 rows with number 0.
    expectRun(RefUnits::cacheMap(), &RefUnits::UnitsID, 0,
              std::numeric_limits<double>::max_exponent10 / 3);
}

}  // namespace
}  // namespace ham

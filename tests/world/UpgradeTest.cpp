/*
 * Checks the upgradable items of the machine, product, office and auto area managers in a driven
 * game: what a level costs, what value it gives, when it can be bought, and which messages,
 * reports and ads follow. A test builds a GameSetup from save keys and replaced table texts, hands
 * it to a GameDriver, and then reaches items through the manager singletons, so the driver has to
 * exist before an item is looked up. Purchases go through TryUpgrade, whose flag chooses between a
 * free level and a paid one. Results are read back from the item, the purse, the save or the
 * recorded calls.
 */
#include <gmock/gmock.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/LocalSave.h"
#include "engine/core/Text.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "progression/managers/ManagerCardInfo.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/BusSpy.h"
#include "support/FakeServices.h"
#include "support/GameDriver.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ProductMgr.h"

namespace ham {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The enum type of the argument picks the manager, which lets one case table mix the four
// families. The pointer is dereferenced unchecked, so the type must be one for which GetData gives
// an item.
BaseUpgradeData& Item(MachineDataType type) {
    return *MachineMgr::Instance().GetData(type);
}
BaseUpgradeData& Item(ProductDataType type) {
    return *ProductMgr::Instance().GetData(type);
}
BaseUpgradeData& Item(OfficeDataType type) {
    return *OfficeMgr::Instance().GetData(type);
}
BaseUpgradeData& Item(AutoAreaDataType type) {
    return *AutoAreaMgr::Instance().CurAutoAreaInfo()->GetData(type);
}

double Coins() {
    return CurrencyMgr::Instance().GetCoin();
}

/// Every price column has a number of its own, so that an item which reads the wrong one shows.
GameSetup WithPlainPrices() {
    GameSetup setup = AfterTutorial();
    // Adds one cost table to the captured setup; the name "machine" fills
    // refdata/machinelvcost.txt.
    const auto table = [&](const std::string& name, const std::string& columns,
                           const std::string& prices) {
        // A heading line comes first, then the column names, then the rows. Row 7 of the machine
        // table reads 7, 100, 200, 300.
        std::string text = "-\nLv\t" + columns + "\n";
        // The price is the same in each row, so the expected costs below need no lookup by level.
        // Thirty rows reach past level 20, the highest that the worked cases use; a level without
        // a row would count as the maximum.
        for (int level = 1; level <= 30; ++level) text += fmt::format("{}\t{}\n", level, prices);
        setup.assets["refdata/" + name + "lvcost.txt"] = text;
    };
    table("machine", "ForkliftCapacity\tForkliftCount\tStation1Capacity", "100\t200\t300");
    table("product", "ExcavatorSpeed\tExcavatorCapacity\tExcavatorCount\tTruckCount",
          "400\t500\t600\t700");
    table("office", "BrickPrice\tTruckSpeed\tForkliftSpeed", "800\t900\t1000");
    table("autoarea", "RigSpeed\tRigCapacity", "1100\t1200");
    return setup;
}

/// A placed card for each skill of each building, and a claimed node for each research skill.
GameSetup WithEveryBonus() {
    GameSetup setup = WithPlainPrices();
    // Building, skill and share. The shares differ within a building, so a bonus taken from the
    // wrong skill changes the expected numbers.
    const std::tuple<const char*, const char*, float> cards[] = {
        {"Machine", "ForkliftCapacity", 0.2f},
        {"Machine", "ForkliftCapacityCost", 0.1f},
        {"Machine", "MachineCapacity", 0.25f},
        {"Machine", "MachineCapacityCost", 0.5f},
        {"Sand", "Efficient", 0.3f},
        {"Sand", "SpeedCost", 0.25f},
        {"Sand", "Capacity", 0.5f},
        {"Sand", "CapacityCost", 0.2f},
        {"Office", "BrickPrice", 0.4f},
        {"Office", "PriceCost", 0.3f},
        {"Office", "VehicleSpeed", 0.1f},
        {"Office", "TruckSpeed", 0.3f},
        {"Office", "ForkliftSpeed", 0.15f},
        {"AutoArea", "Efficient", 0.6f},
        {"AutoArea", "SpeedCost", 0.4f},
        {"AutoArea", "CapacityCost", 0.75f}};
    std::string cardTable = "-\nIndex\tName\tIconStr\tManagerCardType\tRarity\tSkills\n";
    std::string skillTable = "-\nIndex\tSkill\tIconStr\tValue\tRarityMul\tLvMul\tDesc\n";
    int id = 0;
    // One number serves as card index, skill index and position. The first entry becomes card 1
    // with skill 1 in position 1, and the last one gets 16.
    for (const auto& [type, skill, value] : cards) {
        cardTable += fmt::format("{0}\t\t\t{1}\tCommon\t{0}\n", ++id, type);
        skillTable += fmt::format("{}\t{}\t\t{}\n", id, skill, value);
        setup.save[fmt::format("MGR_CARD_IS_UNLOCK_{}", id)] = 1;
        setup.save[fmt::format("MGR_CARD_LV_KEY_{}", id)] = 1;
        // The assignment is saved in both directions, from card to position and from position to
        // card, and the two keys have to agree.
        setup.save[fmt::format("ASSIGN_POS_ID_KEY_1_{}", id)] = id;
        setup.save[fmt::format("ASSIGN_MGR_CARD_ID_KEY_1_All_{}", id)] = id;
    }
    // After the loop `id` is the number of cards, so there is a position for each of them.
    setup.save["MGR_CARD_POS_COUNT_KEY_1"] = id;
    setup.assets["refdata/managercard.txt"] = cardTable;
    setup.assets["refdata/managercardskill.txt"] = skillTable;

    std::string research =
        "-\nIndex\tResearchArea\tResearchSkills\tProfit\tStep\tResearchType\tTime\tConditions\tIcon"
        "Str\tTitle\tTitle2\tDesc\n";
    // A skill number doubles as the row's index, and numbers below 200 go to the Factory area. The
    // first row reads 107, Factory, 107, 50, 1, where 50 is a percentage.
    for (const auto& [skill, percent] :
         {std::pair{107, 50}, {105, 30}, {103, 75}, {205, 20}, {201, 10}, {301, 40}}) {
        research += fmt::format("{0}\t{1}\t{0}\t{2}\t1\n", skill, skill < 200 ? "Factory" : "Sand",
                                percent);
        setup.save[fmt::format("RESEARCH_UNLOCK_KEY_1_{}", skill)] = 1;
    }
    setup.assets["refdata/research.txt"] = research;
    return setup;
}

// `cost` is the price of the next level while the item stands at `level`; `value` and `text`
// belong to `level` itself. The item is held by reference, so a case must not outlive the game it
// was taken from.
struct Worked {
    BaseUpgradeData& item;
    int level;
    double cost;
    float value;
    std::string text;
};

// Levels are only ever raised, so cases that share an item must be listed by rising level. A case
// below the item's present level would be compared with the higher level's numbers.
void ExpectWorked(std::initializer_list<Worked> cases) {
    for (const auto& [item, level, cost, value, text] : cases) {
        SCOPED_TRACE(fmt::format("{} at level {}", item.GetDes(), level));
        // The bound is fixed by the starting level and the target, so an item that refuses to rise
        // ends the loop and fails the comparisons instead of hanging.
        for (int i = item.Level(); i < level; ++i) item.TryUpgrade(true);
        // The tolerance is relative, one millionth of the cost, which absorbs the rounding of a
        // float factor such as 0.7f.
        EXPECT_NEAR(item.GetCost(), cost, cost * 1e-6);
        EXPECT_FLOAT_EQ(item.GetValue(true), value);
        EXPECT_EQ(item.GetValueDesc(), text);
    }
}

std::string Green(const std::string& text, const std::string& bonus) {
    return text + "<color=green>(+" + bonus + ")</color>";
}

TEST(Upgrade, CostsAndValuesWithoutBonuses) {
    GameDriver game{WithPlainPrices()};
    // The extra lane has no column in the replaced tables; its price is three times the item's
    // BaseCost, read here from the loaded data.
    const double lanePrice =
        3.0 * MachineMgr::Instance().GetData(MachineDataType::CutCount)->RefData().BaseCost;
    // Most costs are the column's price times 0.7: ForkliftCount 200 * 0.7 = 140 and BrickPrice
    // 800 * 0.7 = 560. StationCapacity takes three times its column, 300 * 3 * 0.7 = 630, and
    // RigSpeed pays its 1100 in full. ExcavatorCapacity is tested at 19 and 20 because its value
    // doubles there, from 3 to 6.
    ExpectWorked({
        {Item(MachineDataType::MachineLv), 1, 3500, 1, ""},
        {Item(MachineDataType::MachineLv), 2, 44800, 2, ""},
        {Item(MachineDataType::ProductSpeed), 3, 210, 0.3f, "30%"},
        {Item(MachineDataType::ForkliftCount), 2, 140, 2, ""},
        {Item(MachineDataType::ForkliftCapacity), 4, 70, 9, "9"},
        {Item(MachineDataType::StationCapacity), 3, 630, 40, "40"},
        {Item(MachineDataType::CutCount), 2, lanePrice, 2, ""},
        {Item(MachineDataType::PeelSpeed1), 3, 210, 0.12f, "12%"},
        {Item(MachineDataType::CutSpeed1), 5, 210, 0.2f, "20%"},
        {Item(ProductDataType::ExcavatorCount), 2, 420, 2, ""},
        {Item(ProductDataType::ExcavatorSpeed), 3, 280, 1.1f, "20%"},
        {Item(ProductDataType::ExcavatorCapacity), 19, 350, 3, "3"},
        {Item(ProductDataType::ExcavatorCapacity), 20, 350, 6, "6"},
        {Item(ProductDataType::TruckCount), 2, 490, 2, ""},
        {Item(OfficeDataType::BrickPrice), 1, 560, 5, "5.0"},
        {Item(OfficeDataType::BrickPrice), 4, 560, 6.5f, "6.5"},
        {Item(OfficeDataType::TruckSpeed), 3, 630, 0.15f, "15%"},
        {Item(OfficeDataType::ForkliftSpeed), 3, 700, 0.015f, "1.5%"},
        {Item(AutoAreaDataType::RigSpeed), 3, 1100, 1.2f, "120%"},
    });
}

TEST(Upgrade, CostsAndValuesWithCardsAndResearch) {
    GameDriver game{WithEveryBonus()};
    // Cost skills multiply what is left of the price: BrickPrice 560 * (1 - 0.3) = 392,
    // RigCapacity 1200 * 0.7 * (1 - 0.75) = 210, and RigSpeed 1100 * (1 - 0.4) = 660. For the sale
    // price the card adds 5 * 0.4 = 2, which gives 7 and the green "(+2)". ProductSpeed and
    // PeelSpeed1 reach at level 2 what took level 3 without bonuses, yet their texts carry no
    // green part.
    ExpectWorked({
        {Item(MachineDataType::ProductSpeed), 2, 210, 0.3f, "30%"},
        {Item(MachineDataType::PeelSpeed1), 2, 210, 0.12f, "12%"},
        {Item(MachineDataType::ForkliftCapacity), 1, 63, 9, Green("9", "1.8")},
        {Item(MachineDataType::StationCapacity), 1, 315, 25, Green("25", "5")},
        {Item(ProductDataType::ExcavatorSpeed), 1, 210, 1.5f, Green("60%", "0.45")},
        {Item(ProductDataType::ExcavatorCapacity), 1, 280, 3, Green("3", "1.5")},
        {Item(OfficeDataType::BrickPrice), 1, 392, 7, Green("7.0", "2")},
        {Item(OfficeDataType::TruckSpeed), 2, 630, 0.15f, Green("15%", "0.04")},
        {Item(OfficeDataType::ForkliftSpeed), 20, 700, 0.2f, Green("20%", "0.025")},
        {Item(AutoAreaDataType::RigSpeed), 1, 660, 2, Green("200%", "0.6")},
        {Item(AutoAreaDataType::RigCapacity), 1, 210, 1, ""},
    });
}

TEST(Upgrade, TheRoundPriceIsJustEnoughAndTheLevelIsKept) {
    GameDriver game{AfterTutorial().With("Gold_1", "3499")};
    BaseUpgradeData& stations = Item(MachineDataType::MachineLv);
    // The float factor is widened to double, so the exact cost is about 3499.99994. A purse of
    // 3499 falls short of it, and one of 3500 suffices.
    EXPECT_EQ(stations.GetCost(), 5000 * double{0.7f});
    stations.TryUpgrade(false);
    EXPECT_EQ(Coins(), 3499);
    // A refused purchase must leave no trace in the save, not even an unchanged level.
    EXPECT_FALSE(LocalSave::HasKey("1_MachineLv"));

    CurrencyMgr::Instance().AddCoin(1);
    stations.TryUpgrade(false);
    game.RestartAfter();
    // The purse ends at exactly 0, so the tiny remainder of 3500 - 3499.99994 is not left behind.
    EXPECT_EQ(Coins(), 0);
    // The item is looked up again, because `stations` was taken before the restart. World 2 still
    // being at level 1 shows that the level is kept per world.
    EXPECT_EQ(Item(MachineDataType::MachineLv).Level(), 2);
    EXPECT_EQ(MachineMgr::Instance().GetInfo(2)->GetDataLv(MachineDataType::MachineLv), 1);
}

/// Every item of every world, in the shipped tables.
std::vector<BaseUpgradeData*> AllItems() {
    std::vector<BaseUpgradeData*> items;
    // The first argument is there for its type alone: it tells the lambda which enum to walk.
    // Enumerators for which the world has no item give null and are skipped.
    const auto add = [&]<class Type>(Type, const auto* info) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Type>>([&](auto type) {
            if (BaseUpgradeData* item = info->GetData(type.value)) items.push_back(item);
        });
    };
    for (int worldID = 1; worldID <= 3; ++worldID) {
        add(MachineDataType{}, MachineMgr::Instance().GetInfo(worldID));
        add(ProductDataType{}, ProductMgr::Instance().GetInfo(worldID));
        add(OfficeDataType{}, OfficeMgr::Instance().GetInfo(worldID));
        add(AutoAreaDataType{}, AutoAreaMgr::Instance().GetInfo(worldID));
    }
    return items;
}

/// The amount that a price reads as, such as 4200 for "4.2K".
double ShownAmount(const std::string& text) {
    const size_t unitAt = text.find_first_not_of("0123456789.");
    // Without a unit, `unitAt` is npos, the whole text is parsed, and the loop below does not run.
    // Text that is no number gives -1, an amount that pays for nothing.
    const double number = ParseNumber<double>(text.substr(0, unitAt)).value_or(-1);
    int units = 0;
    // Counts units until the suffix matches. With "K" as unit 1, "4.2K" gives 4.2 * 1000 = 4200.
    // The limit ends the search for a suffix that matches none of the units 0 to 102.
    while (unitAt != std::string::npos && ToolMgr::GetUnit(units) != text.substr(unitAt)) {
        if (++units > 102) return -1;
    }
    return number * std::pow(1000.0, units);
}

/// Buys every level of every item from a purse that holds just the price shown.
void ExpectEveryShownPriceToPay() {
    // World 1's purse pays for the items of all three worlds.
    CurrencyInfo& purse = *CurrencyMgr::Instance().GetInfo(1);
    int levels = 0;
    for (BaseUpgradeData* item : AllItems()) {
        for (; !item->IsMax(); ++levels) {
            const int level = item->Level();
            const double cost = item->GetCost();
            const std::string shown = ToolMgr::ACNum(cost);
            // The purse is set anew before each purchase, so no remainder can help the next one.
            // Were a cost of 4249 shown as "4.2K", the purse would hold 4200 and the sale would
            // still have to succeed.
            purse.SetGold(ShownAmount(shown));
            item->TryUpgrade(false);
            if (item->Level() > level) continue;
            ADD_FAILURE() << fmt::format("{} of world {} at level {} costs {} and shows {}",
                                         item->GetDes(), item->WorldID(), level, cost, shown);
            // After a failure the level is given for free, as the loop would otherwise repeat the
            // same level forever.
            item->TryUpgrade(true);
        }
    }
    // Guards against an empty item list or items that start at their maximum, with which the loops
    // would pass without testing anything.
    EXPECT_GT(levels, 3 * 600);
}

/// The shipped managers that lower a price.
std::vector<int> HagglingCards() {
    using enum ManagerCardSkill;
    const ManagerCardSkill haggles[] = {SpeedCost, CapacityCost, ForkliftCapacityCost,
                                        MachineCapacityCost, PriceCost};
    std::vector<int> cards;
    for (const ManagerCardInfo* card : ManagerCardMgr::Instance().GetCardList(false)) {
        const auto haggling = [&](const RefManagerCardSkill* skill) {
            return std::ranges::count(haggles, skill->Skill) > 0;
        };
        if (std::ranges::any_of(card->GetSkillsList(), haggling)) {
            // Indexes are collected, not pointers, because the caller uses them after the game
            // that loaded the cards is gone.
            cards.push_back(card->RefCard().Index);
        }
    }
    return cards;
}

/// A shipped manager, alone in world 1's first position.
GameSetup WithCard(int card, int level) {
    return AfterTutorial()
        .With(fmt::format("MGR_CARD_IS_UNLOCK_{}", card), 1)
        .With(fmt::format("MGR_CARD_LV_KEY_{}", card), level)
        .With(fmt::format("ASSIGN_POS_ID_KEY_1_{}", card), 1)
        .With("ASSIGN_MGR_CARD_ID_KEY_1_All_1", card);
}

// Research raises values only, so managers are all that change a price.
TEST(Upgrade, APurseThatHoldsThePriceShownCanPayItAtEveryLevelWithAnyManager) {
    // Declared outside the block so that the list survives while the first game is destroyed
    // before the next one is built.
    std::vector<int> cards;
    {
        GameDriver game{AfterTutorial()};
        ExpectEveryShownPriceToPay();
        cards = HagglingCards();
    }
    ASSERT_FALSE(cards.empty());
    for (const int card : cards) {
        for (const int level : {1, ManagerCardInfo::MAX_LEVEL}) {
            SCOPED_TRACE(fmt::format("card {} at level {}", card, level));
            GameDriver game{WithCard(card, level)};
            // If the card were not in its position, the run would merely repeat the one without
            // managers.
            ASSERT_NE(ManagerCardMgr::Instance().GetCardInfo(card)->GetAssignID(), 0);
            ExpectEveryShownPriceToPay();
        }
    }
}

TEST(Upgrade, EachFamilyAnnouncesItselfInOrder) {
    using enum SendType;
    GameDriver game{AfterTutorial().With("Gold_1", "1000000")};
    BusSpy bus{GoldChange,     MissionValueSet, OfficeUpgrade,   MachineUpgrade,
               ProductUpgrade, OnTruckUnlock,   AutoAreaUpgrade, ShowRate};

    // The one paid purchase here, and so the one that starts with GoldChange; the purchases below
    // are free. The sale price also announces itself to the machine and product listeners.
    Item(OfficeDataType::BrickPrice).TryUpgrade(false);
    EXPECT_THAT(bus.Take(),
                ElementsAre(Pair(GoldChange, 0), Pair(MissionValueSet, 200), Pair(OfficeUpgrade, 1),
                            Pair(MachineUpgrade, 1), Pair(ProductUpgrade, 1), Pair(ShowRate, 0)));
    Item(MachineDataType::CutSpeed1).TryUpgrade(true);
    EXPECT_THAT(bus.Take(), ElementsAre(Pair(MachineUpgrade, 8), Pair(ShowRate, 0)));
    Item(AutoAreaDataType::RigSpeed).TryUpgrade(true);
    EXPECT_THAT(bus.Take(), ElementsAre(Pair(AutoAreaUpgrade, 0)));

    Item(ProductDataType::TruckCount).TryUpgrade(true);
    // A new truck is announced in two parts: ProductUpgrade is still missing after 0.15 seconds
    // and has arrived by 0.25.
    game.Run(0.15f);
    EXPECT_THAT(bus.Take(),
                ElementsAre(Pair(MissionValueSet, 600), Pair(OnTruckUnlock, 0), Pair(ShowRate, 0)));
    game.Run(0.1f);
    EXPECT_THAT(bus.Take(), ElementsAre(Pair(ProductUpgrade, 3)));
}

TEST(Upgrade, IsReportedAndOnlyANewVehicleOrStunStationBringsAnAd) {
    // Each call builds its own game, so an ad shown for one item cannot delay the next item's ad.
    // The reported text is world, name and new level.
    const auto adsAfter = [](auto type, const std::string& reportedAs) {
        GameDriver game{AfterTutorial()};
        game.RestartAfter();  // The very first start keeps ads away for longer.
        // With a quarter of a second per frame the long wait takes about 400 frames.
        game.SetFrameTime(0.25f);
        game.Run(100);  // Past the bundle's quiet start, short of the game's own timer.
        Item(type).TryUpgrade(true);
        game.Run(1);
        EXPECT_THAT(game.Fakes().Calls("design World_Upgrade:"), ElementsAre(reportedAs));
        return game.Fakes().Count("ads show Interstitial");
    };
    EXPECT_EQ(adsAfter(MachineDataType::ForkliftCount, "1:ForkliftCount:2"), 1);
    EXPECT_EQ(adsAfter(ProductDataType::ExcavatorCount, "1:ExcavatorCount:2"), 1);
    EXPECT_EQ(adsAfter(ProductDataType::TruckCount, "1:TruckCount:2"), 1);
    EXPECT_EQ(adsAfter(MachineDataType::MachineLv, "1:MachineLv:2"), 0);
    // The reported name differs from the enumerator here and in the next line, so it cannot be
    // derived from the enum.
    EXPECT_EQ(adsAfter(OfficeDataType::BrickPrice, "1:FoodPrice:2"), 0);
    EXPECT_EQ(adsAfter(AutoAreaDataType::RigSpeed, "1:AutoAreaSpeed:2"), 0);
}

TEST(Upgrade, TheTutorialGivesOneLevelOfOneItemAtEachOfItsUpgradeSteps) {
    using enum BaseTutorialState;
    GameDriver game;
    TutorialMgr& tutorial = TutorialMgr::Instance();
    // Listed in the order in which the tutorial reaches them, because the loop below only asks for
    // the next state until it meets the wanted one.
    const std::pair<BaseTutorialState, BaseUpgradeData*> gifts[] = {
        {UpgradeGrape, &Item(ProductDataType::ExcavatorSpeed)},
        {UpgradeMachine, &Item(MachineDataType::StationCapacity)},
        {UpgradeOffice, &Item(OfficeDataType::BrickPrice)}};
    for (const auto& [step, gift] : gifts) {
        while (tutorial.baseTutorialState() != step) {
            ASSERT_FALSE(gift->CanUpgrade());
            tutorial.NextBaseTutorial(tutorial.baseTutorialState());
        }
        EXPECT_TRUE(gift->CanUpgrade());
        gift->TryUpgrade(true);
        // One level uses the gift up: right after it, neither the product side nor the machine
        // window has anything to buy.
        EXPECT_FALSE(ProductMgr::Instance().CanUpgrade());
        EXPECT_FALSE(MachineMgr::Instance().CurMachineInfo()->CanUpgradeCheck(""));
    }
}

TEST(Upgrade, ASavedLevelOutOfRangeIsClamped) {
    GameDriver game{AfterTutorial().With("1_BrickPrice", -4).With("1_MachineLv", 999)};
    EXPECT_EQ(Item(OfficeDataType::BrickPrice).Level(), 1);
    BaseUpgradeData& stations = Item(MachineDataType::MachineLv);
    // The extra free upgrade shows that a level clamped to the maximum does not climb beyond it.
    stations.TryUpgrade(true);
    EXPECT_EQ(stations.Level(), stations.GetMaxLevel());
}

TEST(Upgrade, APriceOfNothingOrAMissingRowIsTheMaximum) {
    GameSetup setup = AfterTutorial().With("Gold_1", "1000");
    // Only level 1 has a row. TruckSpeed costs 0 there, which makes it count as finished at once,
    // while BrickPrice has a price for one step and then no row.
    setup.assets["refdata/officelvcost.txt"] =
        "-\nLv\tBrickPrice\tTruckSpeed\tForkliftSpeed\n1\t100\t0\t100\n";
    setup.expectedErrors = {"error RefOfficeLvCost key:2"};
    GameDriver game{setup};
    EXPECT_TRUE(Item(OfficeDataType::TruckSpeed).IsMax());

    BaseUpgradeData& price = Item(OfficeDataType::BrickPrice);
    // The first purchase costs 100 * 0.7 = 70 and leaves 930. At level 2 the row is missing, so
    // neither the second paid try nor the free one changes anything.
    for (const bool isFree : {false, false, true}) price.TryUpgrade(isFree);
    EXPECT_TRUE(price.IsMax());
    EXPECT_EQ(price.Level(), 2);
    EXPECT_EQ(Coins(), 930);
}

TEST(Upgrade, EachWindowListsItsOwnItemsAndEachArrowWatchesThem) {
    GameDriver game{WithPlainPrices().With("Gold_1", "280")};
    const MachineInfo& plant = *MachineMgr::Instance().CurMachineInfo();
    const ProductInfo& intake = *ProductMgr::Instance().CurProductInfo();
    // The comparison is by address: the windows list the managers' own items, and the plant's list
    // includes two that belong to the office.
    EXPECT_THAT(
        plant.UpgradeList(),
        ElementsAre(&Item(OfficeDataType::BrickPrice), &Item(MachineDataType::ProductSpeed),
                    &Item(MachineDataType::ForkliftCapacity), &Item(OfficeDataType::ForkliftSpeed),
                    &Item(MachineDataType::StationCapacity)));
    EXPECT_THAT(plant.GetPCDatas(),
                ElementsAre(&Item(MachineDataType::PeelSpeed1), &Item(MachineDataType::CutSpeed1)));
    EXPECT_THAT(intake.GetDatas(), ElementsAre(&Item(ProductDataType::ExcavatorSpeed),
                                               &Item(ProductDataType::ExcavatorCapacity)));
    EXPECT_THAT(intake.GetOfficeDatas(), ElementsAre(&Item(OfficeDataType::TruckSpeed)));

    // With 280 coins the peeling speed at 210 and the stun speed at 280 are within reach.
    EXPECT_TRUE(plant.CanUpgradeCheck("Peel"));
    EXPECT_TRUE(intake.CanUpgrade());
    // With 70 coins the forklift load at 100 * 0.7 = 70 still lights the plant's arrow, while the
    // cheapest cutting item needs 210 and the cheapest intake item 280.
    CurrencyMgr::Instance().GetInfo(1)->SetGold(70);
    EXPECT_TRUE(plant.CanUpgradeCheck(""));
    EXPECT_FALSE(plant.CanUpgradeCheck("Cut"));
    EXPECT_FALSE(intake.CanUpgrade());
}

}  // namespace
}  // namespace ham

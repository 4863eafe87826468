/*
 * Starts games from saves with absurd or extreme values and checks that play goes on with amounts
 * in range. One test puts nonsense under many keys at once; others play to the richest state that
 * honest play reaches, restart, and demand the same numbers back; the last loads one oversized
 * amount at a time and checks the limit it is held to. The honest and the oversized cases belong
 * together: a limit set too low fails the former, one set too high or missing fails the latter.
 * Both count the same log message to tell whether a value was held.
 */
#include <cmath>

#include "monetisation/ads/NoAdsMgr.h"
#include "progression/Fixtures.h"
#include "progression/chests/ChestInfo.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/offline/OfflineWindow.h"
#include "progression/orders/OrderMgr.h"
#include "progression/research/ResearchMgr.h"

namespace ham::progression_test {
namespace {

// Spelled exactly as the save holds them, braces included. A tidied name would damage some other
// key, and the test would pass without trying the intended one.
constexpr std::array kKeys{"GameCount",
                           "RESEARCH_TIME_KEY_1_101",
                           "MGR_TUTORIAL_KEY",
                           "MGR_CARD_LV_KEY_1001",
                           "MGR_CARD_CUR_EXP_KEY_1001",
                           "ASSIGN_POS_ID_KEY_1_1001",
                           "MGR_CARD_POS_COUNT_KEY_1",
                           "ASSIGN_MGR_CARD_ID_KEY_1_All_1",
                           "ORDER_STATE_KEY_1",
                           "ORDER_RARITY_KEY_1",
                           "{0}_ORDER_TIMES_1",
                           "ORDER_CUR_PRODUCT_KEY_2",
                           "ORDER_REMAIN_TIME_KEY_2",
                           "ORDER_TARGET_KEY_2",
                           "ORDER_TARGET_REWARD_KEY_2",
                           "OfflineDate",
                           "OfflineReward",
                           "OfflineRealTime",
                           "MISSION_DATA_ID_KEY_1_0",
                           "MISSION_STATE_KEY_1_2",
                           "MISSION_CUR_KEY_1_2",
                           "MISSION_TARGET_KEY_1_2",
                           "MISSION_FINISH_COUNT",
                           "COMPELTE_MISSION_GROUP_COUNT_1",
                           "CHEST_COUNT_KEY_1",
                           "FREE_CHEST_COUNT_KEY",
                           "FREE_MGR_CHEST_LAST_DATE_KEY",
                           "CHEST_HIDDEN_REWARDS_KEY",
                           "SignInDay",
                           "LastSignedTime"};

TEST(DamagedSave, ProgressionStaysInRangeAndPlayable) {
    using Limits = std::numeric_limits<int>;
    // Every key gets each value whatever its own type, so numbers are also read where text was
    // saved and the reverse. "1e999" exceeds the range of a double, and "nan" fails every ordinary
    // comparison, so a plain range check can let it through.
    const std::variant<int, float, std::string> nonsense[] = {
        Limits::max(), Limits::min(), "nan", "1e999", "-9223372036854775808", "253402300799"};

    for (const auto& value : nonsense) {
        SCOPED_TRACE(testing::PrintToString(value));
        // These entries stay sound because their keys are not in the list. The second world's
        // order keeps a real state and the third mission slot a real id, so the damaged amounts
        // beside them are worked with rather than dropped along with a bad state or id.
        GameSetup setup = WithManager(AfterTutorial(), 1001, 1)
                              .With("ORDER_STATE_KEY_2", 2)
                              .With("MISSION_DATA_ID_KEY_1_2", 103);
        for (const char* key : kKeys) setup.save[key] = value;
        GameDriver game{setup};
        game.Run(2);

        // A cost of zero or less would make the skip free or pay the player for it.
        EXPECT_GT(ResearchMgr::Instance().GetInfo(1, 101)->GetSkipCost(), 0);
        ManagerCardInfo& card = *ManagerCardMgr::Instance().GetCardInfo(1001);
        card.AddEXP(5);
        EXPECT_NE(card.CurRefLv(), nullptr);
        // An assignment is saved from both ends, by card and by position. Both are damaged here,
        // and both must read as unassigned, or one would point at a partner that does not point
        // back.
        EXPECT_EQ(card.GetAssignID(), 0);
        const auto& positions = ManagerCardMgr::Instance().GetWorldGroup(1)->GetManagerPosInfos();
        // A damaged count either falls back to 4 positions or is capped at one for each card in
        // the table; anything larger could make a huge list.
        EXPECT_THAT(positions.size(), testing::AnyOf(4u, RefManagerCard::cacheMap().size()));
        EXPECT_EQ(positions[0].AssignMgrCardID(), 0);

        // Both a slot with a damaged id and one with damaged progress must come out as a mission
        // that can still be done, with a target above zero.
        for (const MissionInfo& slot : MissionMgr::Instance().GetInfoList()) {
            EXPECT_EQ(slot.State(), MissionState::Doing);
            EXPECT_GT(slot.TargetValue(), 0);
            EXPECT_GE(slot.CurValue(), 0);
        }
        ChestMgr::Instance().GetFreeChest();
        EXPECT_GT(ChestMgr::Instance().GetInfo(ChestRarity::Free)->ChestCount(), 0);
        // The two answers must agree: signing is open exactly when the sign day reads 0.
        EXPECT_EQ(SignMgr::Instance().HasCanSign(), SignMgr::Instance().SignDay() == 0);
        const OfflineMgr& offline = OfflineMgr::Instance();
        EXPECT_TRUE(std::isfinite(offline.Reward()) && offline.Reward() >= 0) << offline.Reward();
        // Together these lines keep 0 <= paid time <= real time, so that no absence pays for
        // longer than it lasted.
        EXPECT_GE(offline.PaidTime(), 0);
        EXPECT_LE(offline.PaidTime(), offline.RealTime());
        EXPECT_EQ(OrderMgr::Instance().CurOrderInfo()->State(), OrderState::Idle);

        // The second world's order was saved in a sound state but with damaged product, time,
        // target and reward. After one minute, one brick and a claim it must be back at Idle, not
        // stuck with a target that nobody can reach.
        WorldMgr::Instance().ChangeWorld(2);
        OrderInfo& order = *OrderMgr::Instance().CurOrderInfo();
        order.AddMinute();
        order.AddBrick(1);
        order.GetReward();
        EXPECT_EQ(order.State(), OrderState::Idle);
    }
}

// Only the wall clock moves, and only between losing and regaining focus. No frame runs meanwhile,
// so whatever the absence earns comes from the difference between the two times and not from play.
void StayAway(GameDriver& game, std::chrono::seconds away) {
    App::Current().SetFocused(false);
    game.WallClock().now += away;
    App::Current().SetFocused(true);
}

// Part of the message logged when a loaded amount is cut down. The tests count it, so a change to
// that wording must be made here too, or the honest cases would pass without checking anything.
constexpr auto kHeld = "is more than play can reach";

/// World 2 is unlocked and shown, and earns the most; the manager who raises the price of a ham
/// works there at his last level.
GameSetup RichSecondWorld() {
    // The manager's post is saved twice: his card names position 1, and position 1 names card
    // 2004. Change the two together.
    return AfterTutorial()
        .With("WORLD_UNLOCK_KEY_2", 1)
        .With("CurWorldID", 2)
        .With("2_BrickPrice", 40)
        .With("2_ProductSpeed", 30)
        .With("2_MachineLv", 20)
        .With("MGR_CARD_IS_UNLOCK_2004", 1)
        .With("MGR_CARD_LV_KEY_2004", ManagerCardInfo::MAX_LEVEL)
        .With("ASSIGN_POS_ID_KEY_2_2004", 1)
        .With("ASSIGN_MGR_CARD_ID_KEY_2_All_1", 2004);
}

/// What the rewards of a hidden chest that are not yet paid hold: their coins, and their copies.
std::vector<double> HiddenChest() {
    // The sums are kept apart because coins are an amount of money while all other rewards are
    // numbers of cards.
    double coins = 0;
    double copies = 0;
    for (const ChestRewardData& reward : ChestMgr::Instance().OpenedRewards()) {
        // A paid reward already shows in the wallet or the collection, so counting it here would
        // count it twice.
        if (reward.IsPaid()) continue;
        (reward.RewardType() == ChestRewardType::Cash ? coins : copies) += reward.RewardCount();
    }
    return {coins, copies};
}

/// The coins and copies owned once a hidden chest is paid.
std::vector<double> WithHiddenChest() {
    // Owned plus owing is the same on both sides of a restart: before it the rewards are all
    // owing, and after it the start has paid them and nothing is owing. A lost or doubled payment
    // changes the sum.
    const std::vector<double> hidden = HiddenChest();
    return {std::nearbyint(Coins() + hidden[0]), CopiesOwned() + hidden[1]};
}

TEST(DamagedSave, WhatPlayWroteLoadsAsWritten) {
    // Gives the reward and the time it pays for, since either could be cut down on loading while
    // the other survives.
    const auto offer = [] {
        return std::vector<double>{OfflineMgr::Instance().Reward(),
                                   static_cast<double>(OfflineMgr::Instance().PaidTime())};
    };
    const struct {
        const char* name;
        GameSetup setup;
        std::function<void(GameDriver&)> play;
        // Runs once before and once after the restart, so it must look its managers up again each
        // time and change nothing in the game.
        std::function<std::vector<double>()> read;
    } cases[] = {
        {"a long absence with the offline manager", AfterTutorial().With("OfflineManager", 1),
         [](GameDriver& game) { StayAway(game, 26h); }, offer},
        {"an offer kept over six absences", AfterTutorial().With("OfflineManager", 1),
         [](GameDriver& game) {
             // Each absence pays for at most ten hours, so six of them build up an offer of 60
             // hours, far above what a single absence could explain. A limit on loading must allow
             // for such a sum.
             for (int i = 0; i < 6; ++i) StayAway(game, 12h);
         },
         offer},
        {"ten hours paid in the richest world", RichSecondWorld().With("OfflineManager", 1),
         [](GameDriver& game) { StayAway(game, 12h); }, offer},
        {"the richest chest, left hidden", RichSecondWorld().With("Diamond", 150),
         [](GameDriver&) {
             ChestInfo& chest = *ChestMgr::Instance().GetInfo(ChestRarity::Legendary);
             // Opening uses up an owned chest, so without the purchase nothing would be hidden and
             // there would be nothing to carry over.
             chest.BuyChest();
             chest.OpenChest(false);
         },
         WithHiddenChest},
        {"a full card", AfterTutorial(),
         [](GameDriver&) { ManagerCardMgr::Instance().GetCardInfo(4002)->AddEXP(5000); },
         [] {
             // Level and experience are read together, because experience that turned into a level
             // on loading would show only in the pair.
             const ManagerCardInfo& card = *ManagerCardMgr::Instance().GetCardInfo(4002);
             return std::vector<double>{static_cast<double>(card.Lv()),
                                        static_cast<double>(card.Exp())};
         }},
        {"a rich wallet and the richest order", AfterTutorial().With("{0}_ORDER_TIMES_1", 1),
         [](GameDriver&) {
             CurrencyMgr::Instance().AddDiamond(5'000'000);
             // Orders are drawn at random, so new ones are drawn until one pays at least 16, the
             // top of the range that the test of absurd amounts allows. The loop ends only as long
             // as the order table can give such a reward.
             OrderInfo& order = *OrderMgr::Instance().CurOrderInfo();
             while (order.TargetReward() < 16) order.RandomOrder();
         },
         [] {
             return std::vector<double>{
                 static_cast<double>(Diamonds()),
                 static_cast<double>(OrderMgr::Instance().CurOrderInfo()->TargetReward())};
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        GameDriver game{each.setup};
        each.play(game);
        // A copy of the numbers, taken before the restart replaces the game they came from.
        const std::vector<double> written = each.read();
        game.RestartAfter();
        // Amounts are saved to fifteen digits.
        EXPECT_THAT(each.read(), testing::Pointwise(testing::DoubleNear(1e-6), written));
        // An amount that honest play produced must never be taken for an absurd one.
        EXPECT_EQ(game.CountLog(kHeld), 0);
    }
}

TEST(DamagedSave, AnOfferKeptOverAbsencesPaysTheHoursThatItsNoteNames) {
    GameDriver game{AfterTutorial().With("OfflineManager", 1)};
    // Twelve hours away pay for ten, so the note must name 6 x 10 = 60 hours and not the 72 that
    // went by.
    for (int i = 0; i < 6; ++i) StayAway(game, 12h);
    game.RestartAfter();
    ASSERT_TRUE(game.IsOpen<OfflineWindow>());
    EXPECT_THAT(game.Text<OfflineWindow>("Root/bg/Time/Text"),
                testing::HasSubstr("Only received 60 hours"));
    game.Tap<OfflineWindow>("Root/bg/bg01/Btn_OK");
    // Offline hours earn half the income, hence the division by 2. The margin is one minute of
    // income, for what the plant sells while the game starts and the window is up.
    EXPECT_NEAR(Coins(), Income() * 60 * 3600 / 2, Income() * 60);
}

TEST(DamagedSave, AbsurdAmountsAreHeld) {
    const auto offered = [] { return OfflineMgr::Instance().Reward(); };
    const auto paidTime = [] { return static_cast<double>(OfflineMgr::Instance().PaidTime()); };
    // Adding to the loaded amount is the point: the greatest int plus 16 would overflow, so the
    // sum must be held within an int, not just the saved value.
    const auto diamondsAfterAPayment = [] {
        CurrencyMgr::Instance().AddDiamond(16);
        return static_cast<double>(Diamonds());
    };
    const auto chestsAfterOneMore = [] {
        ChestMgr::Instance().AddChest(ChestRarity::Rare);
        return static_cast<double>(ChestMgr::Instance().GetInfo(ChestRarity::Rare)->ChestCount());
    };
    // The wallet is read after the claim, so the result is the reward plus any diamonds the player
    // started with.
    const auto orderPays = [] {
        OrderMgr::Instance().CurOrderInfo()->GetReward();
        return static_cast<double>(Diamonds());
    };
    // Returns the experience after a gain of 120, which would overflow if the loaded amount were
    // added to unchecked.
    const auto experienceAfterAChest = [] {
        ManagerCardInfo& card = *ManagerCardMgr::Instance().GetCardInfo(1001);
        card.AddEXP(120);
        return static_cast<double>(card.Exp());
    };
    const auto tickets = [] { return static_cast<double>(NoAdsMgr::Instance().ADTicketCount()); };
    const auto coins = [] { return Coins(); };
    const auto copies = [] { return static_cast<double>(CopiesOwned()); };
    const auto pile = [] {
        return MachineMgr::Instance().GetInfo(2)->GetStation(0)->CurItemCount();
    };
    // Ten hours of world 1, as play offers them; the best world's income with every card can
    // pay a few times as much.
    const double tenHours = [] {
        // This game ends with the lambda, before any case starts its own. The income is read while
        // it still runs: ten hours at half pay are 5 x 3600 seconds of it.
        GameDriver game{AfterTutorial()};
        return Income() * 5 * 3600;
    }();
    // The lower bound for held counts: an oversized amount is cut to a large one, not thrown away,
    // so a rich player is not left with nothing.
    constexpr double kBillion = 1e9;
    constexpr double kMostInt = std::numeric_limits<int>::max();

    // Both times are 36000 seconds, ten hours, so the offer is genuine except for the field that a
    // case replaces.
    const GameSetup tenHoursAway = AfterTutorial()
                                       .With("OfflineManager", 1)
                                       .With("OfflineRealTime", "36000")
                                       .With("OfflinePaidTime", "36000");
    // At the last level there is no further level to spend experience on, so the card shows the
    // held amount itself.
    const GameSetup fullCard = AfterTutorial()
                                   .With("MGR_CARD_IS_UNLOCK_1001", 1)
                                   .With("MGR_CARD_LV_KEY_1001", ManagerCardInfo::MAX_LEVEL);
    // The order is loaded as already finished, so its reward can be claimed at once without any
    // play.
    const GameSetup orderDone =
        AfterTutorial().With("ORDER_STATE_KEY_1", 3).With("{0}_ORDER_TIMES_1", 1);
    // These upgrades and the manager give a pile of 510 and forklifts whose loads add 36 when put
    // back, 546 in all. The case saves 547, one more than that, and expects the extra one to go
    // without a warning.
    const GameSetup fullPile = AfterTutorial()
                                   .With("2_StationCapacity", 50)
                                   .With("2_ForkliftCapacity", 6)
                                   .With("2_ForkliftCount", 3)
                                   .With("MGR_CARD_IS_UNLOCK_3005", 1)
                                   .With("ASSIGN_POS_ID_KEY_2_3005", 1)
                                   .With("ASSIGN_MGR_CARD_ID_KEY_2_All_1", 3005);
    const struct {
        GameSetup setup;
        const char* key;
        std::variant<int, float, std::string> saved;
        // Some of these add or pay something before they return the amount, so each may be called
        // only once in a game.
        std::function<double()> read;
        // Both bounds are inclusive. Where they are equal, the result must be exact: 360000
        // seconds of paid time come back as 36000, and 1e12 copies of a manager as 120.
        double least;
        double most;
        // Whether the cut is logged. The small correction of the pile is not, while the absurd
        // amounts are.
        bool warned;
    } cases[] = {
        {tenHoursAway, "OfflineReward", "1e308", offered, tenHours, 10 * tenHours, true},
        {tenHoursAway, "OfflineReward", "9223372036854775808", offered, tenHours, 10 * tenHours,
         true},
        {tenHoursAway.With("OfflineReward", "21600"), "OfflinePaidTime", "360000", paidTime, 36000,
         36000, true},
        {AfterTutorial(), "Diamond", std::numeric_limits<int>::max(), diamondsAfterAPayment,
         kBillion, kMostInt, true},
        {AfterTutorial(), "CHEST_COUNT_KEY_2", std::numeric_limits<int>::max(), chestsAfterOneMore,
         kBillion, kMostInt, true},
        {orderDone, "ORDER_TARGET_REWARD_KEY_1", std::numeric_limits<int>::max(), orderPays, 5, 16,
         true},
        {fullCard, "MGR_CARD_CUR_EXP_KEY_1001", std::numeric_limits<int>::max(),
         experienceAfterAChest, kBillion, kMostInt, true},
        {AfterTutorial(), "AD_TICKET_COUNT_KEY", std::numeric_limits<int>::max(), tickets, kBillion,
         kMostInt, true},
        {AfterTutorial(), "CHEST_HIDDEN_REWARDS_KEY", "Cash 0 1e308", coins, 1, kBillion, true},
        {AfterTutorial(), "CHEST_HIDDEN_REWARDS_KEY", "Manager 2001 1e12", copies, 120, 120, true},
        // Its forklifts' loads put back on a full pile of 510.
        {fullPile, "Statio_CurItemCount_2_0", 547, pile, 546, 546, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.key, testing::PrintToString(each.saved)));
        // The shared setups are const, so the damaged key goes into a copy and the next case
        // starts from the sound one.
        GameDriver game{each.setup.With(each.key, each.saved)};
        // Taken once and before the log is counted, so that a warning raised by the payment itself
        // is counted too.
        const double read = each.read();
        EXPECT_GE(read, each.least);
        EXPECT_LE(read, each.most);
        // Exactly one warning is expected, so a value that is held again and again also fails.
        EXPECT_EQ(game.CountLog(kHeld), each.warned ? 1 : 0);
    }
}

}  // namespace
}  // namespace ham::progression_test

#include <cmath>

#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/orders/OrderMgr.h"
#include "progression/research/ResearchMgr.h"

namespace ham::progression_test {
namespace {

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
    const std::variant<int, float, std::string> nonsense[] = {
        Limits::max(), Limits::min(), "nan", "1e999", "-9223372036854775808", "253402300799"};

    for (const auto& value : nonsense) {
        SCOPED_TRACE(testing::PrintToString(value));
        GameSetup setup = WithManager(AfterTutorial(), 1001, 1)
                              .With("ORDER_STATE_KEY_2", 2)
                              .With("MISSION_DATA_ID_KEY_1_2", 103);
        for (const char* key : kKeys) setup.save[key] = value;
        GameDriver game{setup};
        game.Run(2);

        EXPECT_GT(ResearchMgr::Instance().GetInfo(1, 101)->GetSkipCost(), 0);
        ManagerCardInfo& card = *ManagerCardMgr::Instance().GetCardInfo(1001);
        card.AddEXP(5);
        EXPECT_NE(card.CurRefLv(), nullptr);
        EXPECT_EQ(card.GetAssignID(), 0);
        const auto& positions = ManagerCardMgr::Instance().GetWorldGroup(1)->GetManagerPosInfos();
        EXPECT_THAT(positions.size(), testing::AnyOf(4u, RefManagerCard::cacheMap().size()));
        EXPECT_EQ(positions[0].AssignMgrCardID(), 0);

        for (const MissionInfo& slot : MissionMgr::Instance().GetInfoList()) {
            EXPECT_EQ(slot.State(), MissionState::Doing);
            EXPECT_GT(slot.TargetValue(), 0);
            EXPECT_GE(slot.CurValue(), 0);
        }
        ChestMgr::Instance().GetFreeChest();
        EXPECT_GT(ChestMgr::Instance().GetInfo(ChestRarity::Free)->ChestCount(), 0);
        EXPECT_EQ(SignMgr::Instance().HasCanSign(), SignMgr::Instance().SignDay() == 0);
        // A reward that was offered and not yet paid is held to ten hours of twice the best income.
        const double offline = OfflineMgr::Instance().Reward();
        EXPECT_TRUE(offline >= 0 && offline <= MachineMgr::Instance().GetMostSecondIncome() * 36000)
            << offline;
        EXPECT_GE(OfflineMgr::Instance().RealTime(), 0);
        EXPECT_EQ(OrderMgr::Instance().CurOrderInfo()->State(), OrderState::Idle);

        WorldMgr::Instance().ChangeWorld(2);
        OrderInfo& order = *OrderMgr::Instance().CurOrderInfo();
        order.AddMinute();
        order.AddBrick(1);
        order.GetReward();
        EXPECT_EQ(order.State(), OrderState::Idle);
    }
}

TEST(DamagedSave, AmountsAreHeldToWhatPlayCanReach) {
    // World 2 earns the most, and a card placed there loads its three forklifts with 12.1 hams:
    // its full pile of 510 saves as 546 with their loads put back.
    const GameSetup setup = AfterTutorial()
                                .With("2_BrickPrice", 40)
                                .With("2_StationCapacity", 50)
                                .With("2_ForkliftCapacity", 6)
                                .With("2_ForkliftCount", 3)
                                .With("MGR_CARD_IS_UNLOCK_3005", 1)
                                .With("ASSIGN_POS_ID_KEY_2_3005", 1)
                                .With("ASSIGN_MGR_CARD_ID_KEY_2_All_1", 3005);
    const double best = [&] {
        GameDriver game{setup};
        EXPECT_GT(MachineMgr::Instance().GetInfo(2)->GetSecondIncome(), Income());
        return MachineMgr::Instance().GetInfo(2)->GetSecondIncome();
    }();
    const auto amount = [](double coins) { return fmt::format("{:.0f}", coins); };
    // A full offer with the offline manager, half of ten hours, and the forty minutes of income
    // of the richest chest. Each may have been earned in world 2; twice the best income bounds
    // what a save holds of them, and that over the longest cap for an offer.
    const double offer = best * 5 * 3600;
    const double mostOffer = 2 * best * 10 * 3600;
    const double chestCoins = best * 40 * 60;
    const auto pile = [] {
        return MachineMgr::Instance().GetInfo(2)->GetStation(0)->CurItemCount();
    };
    const auto offered = [] { return OfflineMgr::Instance().Reward(); };
    const auto coins = [] { return Coins(); };
    // Beside the one of card 3005; the richest chest holds 120.
    const auto copies = [] { return CopiesOwned() - 1; };

    const struct {
        const char* key;
        std::variant<int, float, std::string> saved;
        std::function<double()> read;
        double expected;
        bool warned;
    } cases[] = {
        {"OfflineReward", "1e308", offered, mostOffer, true},
        {"OfflineReward", "9223372036854775808", offered, mostOffer, true},
        {"OfflineReward", amount(offer), offered, std::round(offer), false},
        {"CHEST_HIDDEN_REWARDS_KEY", "Cash 0 1e308", coins, std::round(2 * chestCoins), true},
        {"CHEST_HIDDEN_REWARDS_KEY", "Cash 0 " + amount(chestCoins), coins, std::round(chestCoins),
         false},
        {"CHEST_HIDDEN_REWARDS_KEY", "Manager 2001 1e12", copies, 120, true},
        {"CHEST_HIDDEN_REWARDS_KEY", "Manager 2001 120", copies, 120, false},
        {"Statio_CurItemCount_2_0", 546, pile, 546, false},
        {"Statio_CurItemCount_2_0", 547, pile, 546, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.key, testing::PrintToString(each.saved)));
        GameDriver game{setup.With(each.key, each.saved)};
        EXPECT_NEAR(each.read(), each.expected, each.expected * 1e-9);
        EXPECT_EQ(game.CountLog("is more than play can reach"), each.warned ? 1 : 0);
    }
}

}  // namespace
}  // namespace ham::progression_test

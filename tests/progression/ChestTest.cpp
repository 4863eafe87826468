/*
 * Draws, opens and pays out chests in driven games, and checks that rewards add up, reach the
 * player once, and that free chests come at their due times. An opened chest leaves its rewards in
 * the manager's list, where they are paid one by one, when the next chest is opened, or at the
 * next start. The tests therefore steer by restarts, crashes and the wall clock, then compare the
 * coins and copies owned with the sums the chest promised.
 */
#include "framework/ui/MainWindow.h"
#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/chests/ChestWindow.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham::progression_test {
namespace {

// Looked up on every call, so a test can go on using it after a restart without holding a
// reference from the game before.
ChestMgr& Chests() {
    return ChestMgr::Instance();
}
// The result is dereferenced unchecked, so the rarity must have a row in the chest table that the
// game loaded.
ChestInfo& Chest(ChestRarity rarity) {
    return *Chests().GetInfo(rarity);
}

TEST(Chests, SharesArePositiveAndAddUpEvenWithAWildSpread) {
    GameSetup setup = AfterTutorial();
    // Rare splits 10 cards among 3 managers and adds 2 minutes of coins. Epic gives no coins, and
    // its offset of 9 is far wider than an even share of 10 / 3, so a careless split would leave a
    // share at zero or below.
    setup.assets["refdata/chest.txt"] =
        "-\nIndex\tChestRarity\tBaseCost\tCardCount\tMgrCount\tCashRewardTime\tIconStr\tCardRarityL"
        "ist\tCardLuckList\tCardNormalList\tOffset\n"
        "1\tRare\t5\t10\t3\t2\tchest_rare\tCommon;Rare\t1;2\t2;1\t1\n"
        "2\tEpic\t5\t10\t3\t0\tchest_epic\tCommon\t3\t3\t9\n";
    GameDriver game{setup};
    // The split is random, so one draw proves little; 200 draws give the extremes a chance to turn
    // up.
    for (int draw = 0; draw < 200; ++draw) {
        const auto rare = Chest(ChestRarity::Rare).GetRewardList();
        ASSERT_EQ(rare.size(), 4u);
        // An even share is 3.33 and the offset is 1, so the first share may be 2, 3 or 4, while
        // the three together must still make 10.
        EXPECT_NEAR(rare[0].RewardCount(), 3, 1);
        EXPECT_EQ(rare[0].RewardCount() + rare[1].RewardCount() + rare[2].RewardCount(), 10);
        EXPECT_DOUBLE_EQ(rare[3].RewardCount(), Income() * 120);

        // Each Epic reward counts as copies here, because a reward time of 0 must leave no coin
        // entry in the list.
        double copies = 0;
        for (const ChestRewardData& reward : Chest(ChestRarity::Epic).GetRewardList()) {
            EXPECT_GT(reward.RewardCount(), 0);
            copies += reward.RewardCount();
        }
        EXPECT_EQ(copies, 10);
    }
}

TEST(Chests, ASpentChestIsPaidInFullAndOnce) {
    GameDriver game{AfterTutorial().With("Diamond", 59)};
    ChestInfo& rare = Chest(ChestRarity::Rare);
    // A rare chest costs 20, so 59 diamonds buy two and leave 19; the third purchase must be
    // refused without taking anything.
    for (int i = 0; i < 3; ++i) rare.BuyChest();
    EXPECT_EQ(Diamonds(), 19);

    rare.OpenChest(false);
    EXPECT_EQ(CopiesOwned(), 0);
    // Paying one reward by hand leaves the chest partly paid, so the next opening must add only
    // the remainder: 18 copies in all, not 18 plus this share.
    ChestRewardData& first = Chests().OpenedRewards()[0];
    Chests().Pay(first);
    EXPECT_EQ(CopiesOwned(), first.RewardCount());
    rare.OpenChest(false);  // the first chest's window closes, which pays the rest of it
    EXPECT_EQ(CopiesOwned(), 18);
    rare.OpenChest(false);  // none is left
    game.RestartAfter();    // the second chest was left hidden: the next start pays it
    EXPECT_EQ(CopiesOwned(), 36);
    EXPECT_NEAR(Coins(), 2 * Income() * 300, 1);
    // A second start finds nothing owing, so the copies stay at 36.
    game.RestartAfter();
    EXPECT_EQ(CopiesOwned(), 36);
}

TEST(Chests, ARewardIsPaidOnceThoughAListenerOfThePaymentCrashesTheGame) {
    const struct {
        const char* name;
        SendType crashOn;
        bool revealed;
    } cases[] = {
        {"revealed, the first card", SendType::MgrCardCountChange, true},
        {"revealed, the coins", SendType::GoldChange, true},
        {"left hidden, the first card", SendType::MgrCardCountChange, false},
        {"left hidden, the coins", SendType::GoldChange, false},
    };
    for (const auto& [name, crashOn, revealed] : cases) {
        SCOPED_TRACE(name);
        GameSetup setup = AfterTutorial();
        setup.skipLoading = false;  // so as to listen before the start pays what was left hidden
        GameDriver game{setup};
        const auto playOn = [&] {
            ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen<MainWindow>(); }));
        };
        playOn();
        // The coins are the last entry of the list. Their amount is noted now, because the list
        // does not outlive the crash.
        Chest(ChestRarity::Rare).OpenChest(true);
        const double coins = std::round(Chests().OpenedRewards().back().RewardCount());

        // A listener with a fault brings the game down the first time that message goes out.
        if (revealed) {
            game.CrashAt(1, crashOn);
            // Each tap reveals and pays one reward, so the loop goes on until the payment that
            // sends the chosen message; for the coins that is the last one.
            for (size_t i = 0; i < Chests().OpenedRewards().size() && !game.HasCrashed(); ++i) {
                game.Tap<ChestWindow>("Root/btnClose");
                game.Run(2);
            }
        } else {
            // The crash is armed after this restart and before the loading ends, so that it
            // strikes while the start pays the hidden rewards.
            game.RestartAfter();
            game.CrashAt(1, crashOn);
            playOn();
        }
        // Without this check a message that never went out would let the case pass with no payment
        // interrupted.
        ASSERT_TRUE(game.HasCrashed());
        game.KillAndRestart();
        playOn();
        EXPECT_EQ(CopiesOwned(), 18);
        // The plant may have sold a little meanwhile.
        EXPECT_NEAR(Coins(), coins, Income() * 30);
    }
}

TEST(Chests, TheAllowanceIsRenewedOnceADayWhetherTheGameRunsResumesOrStarts) {
    const auto sunday = std::chrono::sys_days{std::chrono::year{2024} / 1 / 14};
    const struct {
        const char* name;
        std::function<void(GameDriver&)> passMidnight;
    } cases[] = {
        {"left running",
         [&](GameDriver& game) {
             // Two seconds before midnight: one second of play must renew nothing, and three more
             // cross into the next day.
             game.WallClock().now = sunday + 24h - 2s;
             game.Run(1);
             EXPECT_EQ(Chests().FreeCount(), 0);
             game.Run(3);
         }},
        {"only resumed",
         [&](GameDriver& game) {
             // From 23:00 a pause of two hours ends at 01:00, so midnight passes while no frame
             // runs.
             game.WallClock().now = sunday + 23h;
             game.PauseFor(2h);
             game.Run(2);
         }},
        {"started", [](GameDriver& game) { game.RestartAfter(36h); }},
        {"killed in the background", [](GameDriver& game) { game.PauseAndKill(48h); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // At once, before the clock has recorded the first day.
        GameDriver game{AfterTutorial()};
        // The loop asks once more than the allowance permits; the extra request must give no
        // chest, as the count below shows.
        for (int i = 0; i <= ChestMgr::MAX_FREE_COUNT; ++i) Chests().GetFreeChest();
        game.Run(3);
        // The restart and the pause are short enough to stay within the same day, so neither may
        // renew the allowance.
        game.RestartAfter(1h);
        game.PauseFor(1h);
        game.Run(3);
        EXPECT_EQ(Chests().FreeCount(), 0);
        EXPECT_EQ(Chest(ChestRarity::Free).ChestCount(), ChestMgr::MAX_FREE_COUNT);

        each.passMidnight(game);
        EXPECT_EQ(Chests().FreeCount(), ChestMgr::MAX_FREE_COUNT);
        // Whatever else comes the same day renews nothing.
        Chests().GetFreeChest();
        game.Run(3);
        game.PauseFor(1h);
        game.Run(3);
        game.RestartAfter(1h);
        game.Run(3);
        EXPECT_EQ(Chests().FreeCount(), ChestMgr::MAX_FREE_COUNT - 1);
    }
}

TEST(Chests, TheFreeManagerChestTeachesThenComesEveryFiveMinutes) {
    GameDriver game{WithManager(AfterTutorial(), 2001, 1).With("MGR_TUTORIAL_KEY", 1)};
    EXPECT_TRUE(Chests().CanGetFreeMgrChest());
    Chests().OpenFreeMgrChest();
    ASSERT_EQ(Chests().OpenedRewards().size(), 1u);
    EXPECT_EQ(Chests().OpenedRewards()[0].RewardID(), 3005);
    EXPECT_EQ(ManagerCardMgr::Instance().TutorialType(), MgrTutorialType::HireMgr);

    // Five minutes are 300 seconds, tested on both sides: closed after 299, open after one more.
    Tick(game, 299);
    EXPECT_FALSE(Chests().CanGetFreeMgrChest());
    Tick(game, 1);
    EXPECT_TRUE(Chests().CanGetFreeMgrChest());

    int newFaces = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const int card = Chest(ChestRarity::FreeMgr).GetRewardList()[0].RewardID();
        ASSERT_EQ(RefManagerCard::GetRef(card)->Rarity, ManagerCardRarity::Common);
        newFaces += card != 2001;
    }
    // About one draw in ten should be a card other than the owned 2001. For 2000 draws the
    // standard deviation is about 13, so a margin of 60 hardly ever fails by chance.
    EXPECT_NEAR(newFaces, 200, 60);
}

}  // namespace
}  // namespace ham::progression_test

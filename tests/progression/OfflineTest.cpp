/*
 * Moves the wall clock while the game is unfocused or closed and checks the income that OfflineMgr
 * then offers and pays.
 */
#include "base/LocalSave.h"
#include "progression/Fixtures.h"
#include "progression/offline/OfflineMgr.h"

namespace ham::progression_test {
namespace {

OfflineMgr& Offline() {
    return OfflineMgr::Instance();
}

// The order matters: only time that passes between losing and regaining focus counts as an
// absence.
void StayAway(GameDriver& game, std::chrono::seconds away) {
    App::Current().SetFocused(false);
    game.WallClock().now += away;
    App::Current().SetFocused(true);
}

TEST(Offline, PaysHalfTheIncomeFromAMinuteUpToTheCap) {
    // Half of the time away is paid, up to a cap: 5 hours without the manager are cut to 2 and pay
    // 3600 seconds; with the manager the cap is 10 hours, so 26 hours pay 18000.
    const struct {
        std::chrono::seconds away;
        bool manager;
        double paidSeconds;
    } cases[] = {{-1h, false, 0},   {59s, false, 0},  {60s, false, 30},
                 {5h, false, 3600}, {5h, true, 9000}, {26h, true, 18000}};

    GameDriver game{AfterTutorial().With("MarketingExpert", 1)};
    for (const auto& each : cases) {
        Offline().SetOfflineManager(each.manager);
        StayAway(game, each.away);
        EXPECT_DOUBLE_EQ(Offline().Reward(), Income() * each.paidSeconds) << each.away.count();
        // Empties the reward, or the next case would add to it.
        Offline().Collect(1);
    }
}

TEST(Offline, AbsencesAddUpAndArePaidOnce) {
    GameDriver game{AfterTutorial()};
    game.RestartAfter(5h);
    StayAway(game, 100s);
    EXPECT_NEAR(static_cast<double>(Offline().RealTime()), 5 * 3600 + 100, 2);
    EXPECT_TRUE(Offline().Collect(2));
    EXPECT_FALSE(Offline().Collect(1));
    // The cap applies to each absence, not to their sum: 5 hours pay 3600 seconds and 100 seconds
    // pay 50, and 3650 doubled is 7300.
    EXPECT_NEAR(Coins(), Income() * 7300, 0.5);
}

TEST(Offline, TimePlayedIsNoAbsence) {
    GameDriver game{AfterTutorial()};
    BusSpy spy{SendType::StartBattle};
    // The clock jumps while the game has focus, so this must not count.
    game.WallClock().now += 10min;
    WorldMgr::Instance().ChangeWorld(2);
    ASSERT_TRUE(game.RunUntil([&] { return !spy.Take().empty(); }));
    EXPECT_EQ(Offline().Reward(), 0);

    Tick(game, 600);
    LocalSave::SaveAll();  // as a crash does
    game.KillAndRestart();
    EXPECT_EQ(Offline().Reward(), 0);
}

TEST(Offline, QuittingWhileAwayKeepsTheAbsence) {
    GameDriver game{AfterTutorial()};
    App::Current().SetFocused(false);
    game.WallClock().now += 3h;
    game.RestartAfter();
    EXPECT_DOUBLE_EQ(Offline().Reward(), Income() * 3600);
}

TEST(Offline, TheTutorialLeavesNoStamp) {
    GameDriver game;
    Tick(game, 2);
    StayAway(game, 1h);
    game.RestartAfter(1h);
    EXPECT_EQ(Offline().Reward(), 0);
}

}  // namespace
}  // namespace ham::progression_test

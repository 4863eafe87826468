/*
 * Signs in through SignMgr while the test moves the clock, and checks that the calendar advances
 * one day per local date, in order.
 */
#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"

namespace ham::progression_test {
namespace {

SignMgr& Calendar() {
    return SignMgr::Instance();
}

TEST(SignIn, OneDayInOrderOnEachDateUntilTheCalendarEnds) {
    GameSetup setup = AfterTutorial();
    // Without these two keys the calendar starts before its first day.
    setup.save.erase("LastSignedTime");
    setup.save.erase("SignInDay");
    GameDriver game{setup};
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(Calendar().HasCanSign()) << day;
        const bool byAd = day >= 5;
        // The day after is refused both before and after today's claim, and a second claim of the
        // same day pays nothing.
        if (day < 7) Calendar().TrySign(day + 1, false);
        Calendar().TrySign(day, byAd);
        Calendar().TrySign(day, true);
        if (day < 7) Calendar().TrySign(day + 1, false);
        ASSERT_EQ(Calendar().SignDay(), day);
        // Three dates pass at once, yet the next day in order is due; none is skipped.
        game.WallClock().now += 72h;
    }
    EXPECT_FALSE(Calendar().HasCanSign());
    EXPECT_EQ(Coins(), 100 + 5000 + 2 * 20000);
    EXPECT_EQ(Diamonds(), 15 + 30 + 2 * 60);
    EXPECT_EQ(ChestMgr::Instance().GetInfo(ChestRarity::Legendary)->ChestCount(), 2);
}

TEST(SignIn, WaitsForALaterLocalDateAndIgnoresOneThatDoesNotParse) {
    GameSetup setup = AfterTutorial().With("SignInDay", 2).With("LastSignedTime", "31.02.soon");
    setup.clock.offset = 13h;  // eleven at night
    GameDriver game{setup};
    Calendar().TrySign(3, false);
    ASSERT_EQ(Calendar().SignDay(), 3);

    // 23:30 on the same date, so nothing is due.
    game.RestartAfter(30min);
    EXPECT_FALSE(Calendar().HasCanSign());
    // A date before the last claim does not count as a new one.
    game.RestartAfter(-48h);
    EXPECT_FALSE(Calendar().HasCanSign());
    // Back 48 hours and on 49 makes 00:30 on the next date, only an hour and a half after the
    // claim.
    game.RestartAfter(49h);
    EXPECT_EQ(Calendar().GetSignInfo(4)->signState, SignState::CanSign);
}

}  // namespace
}  // namespace ham::progression_test

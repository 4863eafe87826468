/*
 * Times the speed-up offers, the aircraft and the double income against the game's clock and the
 * wall clock. Offers and aircraft advance as the game runs, so those tests step through long
 * stretches of frames. Double income also runs down while the player is away, so its tests move
 * the wall clock or restart the game instead.
 */
#include <gmock/gmock.h>

#include "framework/core/CurrencyMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "support/BusSpy.h"
#include "support/GameDriver.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

using namespace std::chrono_literals;

/// In long frames, and with no interstitial to get in the way.
GameSetup Undisturbed() {
    GameSetup setup = AfterTutorial().With("REMOVE_AD_PLUS_KEY", 1);
    // An eighth of a second is exact in a float, so the frames add up to whole seconds without
    // drift.
    setup.frameTime = 0.125f;
    return setup;
}

TEST(SpeedUpOffer, AppearsBoostedFadesAndReturnsLaterWhenIgnored) {
    GameDriver game{Undisturbed()};
    const ADUpInfo& offer = ADUpMgr::Instance().GetInfo(ADUpType::TruckUp);
    // Folds state and multiplier into one number, with 0 for an offer that is not showing.
    const auto onOffer = [&] { return offer.State() == ADUpState::Show ? offer.CurMul() : 0; };
    // Half a second of offset keeps the samples clear of the changes. The offer comes at 30 s with
    // x4, fades to x2 at 50 s, goes at 65 s and is back at 125 s; each stretch is sampled half a
    // second inside both its ends.
    game.Run(0.5f);
    for (const auto& [seconds, mul] : {std::pair{30, 0}, {20, 4}, {15, 2}, {60, 0}, {20, 4}}) {
        EXPECT_EQ(onOffer(), mul);
        game.Run(static_cast<float>(seconds - 1));
        EXPECT_EQ(onOffer(), mul);
        game.Run(1);
    }
}

TEST(SpeedUpOffer, KeepsItsMultiplierWhileThePlayerDecidesAndRunsFiveMinutes) {
    GameDriver game{Undisturbed()};
    ADUpMgr& boosts = ADUpMgr::Instance();
    ADUpInfo& offer = boosts.GetInfo(ADUpType::ForkliftUp);
    game.Run(31);
    // Unpaused, the offer would fade at 50 s and be gone at 65 s, but it must still give x4 at 131
    // s.
    offer.SetPause();
    game.Run(100);
    offer.Use(true);
    EXPECT_EQ(offer.GetUseTimeSpan(), 300);
    EXPECT_EQ(boosts.CountSpeedMul(ADUpType::ForkliftUp, true, true), 4);
    EXPECT_EQ(boosts.CountSpeedMul(ADUpType::ForkliftUp, true, false), 2);
    EXPECT_EQ(boosts.CountSpeedMul(ADUpType::ForkliftUp, false, false), 1);

    game.Run(299);
    EXPECT_TRUE(MachineMgr::Instance().ForkliftSpeedUp());
    game.Run(2);
    EXPECT_FALSE(MachineMgr::Instance().ForkliftSpeedUp());
    EXPECT_EQ(offer.State(), ADUpState::Ready);
}

TEST(SpeedUpOffer, NeitherOffersNorTheAircraftComeDuringTheTutorial) {
    GameDriver game{{.frameTime = 0.25f}};
    BusSpy spy{SendType::ADUpStateChange, SendType::ShowAircraft, SendType::InterADTimeCount};
    game.PressKey('f');
    // Outlasts the 30 s to the first offer, the minute to the aircraft and the two minutes to the
    // interstitial.
    game.Run(125);
    EXPECT_TRUE(spy.Take().empty());
}

TEST(Aircraft, ComesAMinuteAfterTheLastLeftOrAtTheKeyAndPaysItsLastDraw) {
    GameDriver game{Undisturbed()};
    ADUpMgr& boosts = ADUpMgr::Instance();
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    game.PressKey('f');
    EXPECT_TRUE(boosts.ShowFly());
    // The aircraft waits for half a minute, so a minute counted from its arrival would end too
    // soon for the checks below.
    game.Run(30);

    boosts.CountFlyReward();
    double before = wallet.GetCoin();
    boosts.CollectFlyReward(false);
    EXPECT_EQ(wallet.GetCoin(), before);
    game.Run(59);
    EXPECT_FALSE(boosts.ShowFly());
    game.Run(2);
    EXPECT_TRUE(boosts.ShowFly());

    const double reward = boosts.CountFlyReward();
    // The draw is worth five minutes of income, give or take about five seconds of it.
    EXPECT_NEAR(reward / MachineMgr::Instance().GetSecondIncome(), 300, 5.001);
    before = wallet.GetCoin();
    boosts.CollectFlyReward(true);
    EXPECT_NEAR(wallet.GetCoin() - before, reward, 1);
}

TEST(DoubleIncome, BanksUpToHalfAnHourWhichRunsDownWhileAway) {
    GameDriver game{AfterTutorial()};
    const auto secondsLeft = [] { return DoubleRVMgr::Instance().GetTimeProgress() * 1800; };
    DoubleRVMgr::Instance().AddTime();
    // An ad adds 300 s. After 290 s away 10 are left, and the second ad makes 310.
    game.WallClock().now += 290s;
    DoubleRVMgr::Instance().AddTime();
    EXPECT_NEAR(secondsLeft(), 310, 0.01);

    // 310 + 7 * 300 = 2410 s is cut to 1800. After 1790 s away 10 are left, which the 12 s below
    // use up.
    for (int i = 0; i < 7; ++i) DoubleRVMgr::Instance().AddTime();
    game.RestartAfter(1790s);
    EXPECT_TRUE(DoubleRVMgr::Instance().InUse());
    BusSpy spy{SendType::DoubleRVStateChange};
    game.Run(12);
    EXPECT_FALSE(DoubleRVMgr::Instance().InUse());
    EXPECT_EQ(spy.Take().size(), 1u);
}

TEST(DoubleIncome, EveryFifthAdPaysDiamondsAcrossRestarts) {
    GameDriver game{AfterTutorial()};
    const int before = CurrencyMgr::Instance().Diamond();
    for (int ad = 1; ad <= 10; ++ad) {
        // Three ads are counted by now; if the restart lost them, the fifth would not pay.
        if (ad == 4) game.RestartAfter();
        EXPECT_EQ(DoubleRVMgr::Instance().GetReward(), ad % 5 == 0);
    }
    EXPECT_EQ(CurrencyMgr::Instance().Diamond() - before, 40);
}

TEST(DoubleIncome, ADamagedCountStillLeadsToTheDiamonds) {
    // A count below the range reads as 0, one above it as 4, so that the next ad pays.
    for (const auto& [stored, read] : {std::pair{-7, 0}, {99, 4}}) {
        GameDriver game{AfterTutorial().With("DoubleRvCount", stored)};
        EXPECT_EQ(DoubleRVMgr::Instance().DoubleRvCount(), read);
    }
}

}  // namespace
}  // namespace ham

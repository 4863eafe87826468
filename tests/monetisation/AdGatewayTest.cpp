/*
 * Follows a request for an ad from the gateway to its callback, past no-ads ownership, tickets,
 * the daily cap and the ad's own ending. The fake ad service is scripted for each case, and the
 * game must run on before an ad loads or answers. The later tests cover the interstitial timer and
 * AdOffer, which lets a window pay one of two outcomes however its buttons are pressed during an
 * ad.
 */
#include <gmock/gmock.h>

#include "SDKBundle/Internal/AdManager.h"
#include "framework/ui/AdOffer.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "support/BusSpy.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

MyAdManager& Gateway() {
    return MyAdManager::Instance();
}

NoAdsMgr& NoAds() {
    return NoAdsMgr::Instance();
}

void AwaitAd(GameDriver& game) {
    ASSERT_TRUE(game.RunUntil([] { return Gateway().IsRewardADReady(); }));
}

/// How often one request has paid, once all is quiet again.
int Rewards(GameDriver& game, AdType type = AdType::FlyCoin) {
    // Shared with the callback, which the gateway may still hold after this function has returned.
    const auto paid = std::make_shared<int>(0);
    Gateway().ShowRewardAD(type, [paid] { ++*paid; });
    game.Run(1);
    return *paid;
}

TEST(AdGateway, PaysOnlyForAnAdWatchedToItsEndAndThenTakesTheNextRequest) {
    GameDriver game{AfterTutorial()};
    for (const auto& [ending, rewards] : {std::pair{AdEnding::ClosedEarly, 0},
                                          {AdEnding::RewardThenClose, 1},
                                          {AdEnding::FailsToShow, 0},
                                          {AdEnding::CloseThenReward, 1}}) {
        // A showing uses up the loaded ad, so the next one has to load first.
        AwaitAd(game);
        game.Fakes().script.ending = ending;
        EXPECT_EQ(Rewards(game, AdType::DoubleRV), rewards);
    }
    EXPECT_EQ(game.Fakes().Count("ads show Rewarded"), 4);
    // The two endings that paid are counted; the two that did not leave the count alone.
    EXPECT_EQ(NoAds().GetRewardPlusCount(AdType::DoubleRV), 2);
    EXPECT_EQ(game.Toast(), "");
}

TEST(AdGateway, WithoutFillSaysSoAndNeverPaysForThatTap) {
    GameSetup setup = AfterTutorial();
    setup.services.fill = false;
    GameDriver game{setup};
    // This callback stays a trap for the rest of the test: the ad that loads later must pay the
    // second request and not this one.
    Gateway().ShowRewardAD(AdType::FlyCoin, [] { ADD_FAILURE(); });
    EXPECT_EQ(game.Toast(), "Not AD Ready,Please Wait!");

    game.Fakes().script.fill = true;
    AwaitAd(game);
    EXPECT_EQ(Rewards(game), 1);
}

TEST(AdGateway, NoAdsComesBeforeTicketsAndTicketsBeforeAds) {
    GameDriver game{AfterTutorial().With("AD_TICKET_COUNT_KEY", 3)};
    AwaitAd(game);
    EXPECT_EQ(Rewards(game), 1);
    // The first reward took a ticket, 3 to 2. From here on ownership pays, so the count must stay
    // at 2.
    NoAds().RemoveADPlus();
    game.RestartAfter();
    EXPECT_EQ(Rewards(game), 1);
    EXPECT_EQ(NoAds().ADTicketCount(), 2);

    BusSpy spy{SendType::InterADTimeCount};
    game.SetFrameTime(0.25f);
    // Long enough to pass the point, just before two minutes, at which the interstitial warnings
    // would begin.
    game.Run(130);
    Gateway().ShowInterstitialAD();
    EXPECT_THAT(spy.Take(), IsEmpty());
    EXPECT_EQ(game.Fakes().Count("ads show"), 0);
}

TEST(AdGateway, TheDailyCapBindsEvenNoAdsOwnersUntilTheDayChanges) {
    GameDriver game{AfterTutorial().With("REMOVE_AD_PLUS_KEY", 1)};
    const auto rewardsOfTwenty = [](AdType type) {
        int paid = 0;
        // An owner of no-ads is paid within the call, so a local counter taken by reference will
        // do and no frame has to run between the requests.
        for (int i = 0; i < 20; ++i) Gateway().ShowRewardAD(type, [&] { ++paid; });
        return paid;
    };
    game.Run(2);  // for the clock to record the day
    EXPECT_EQ(rewardsOfTwenty(AdType::FreeChest), 20);
    EXPECT_EQ(rewardsOfTwenty(AdType::DoubleRV), 15);
    // The cap is kept for each type: 15 paid for DoubleRV take nothing from this one.
    EXPECT_EQ(rewardsOfTwenty(AdType::ResearchReduceTime), 15);
    EXPECT_EQ(game.Toast(), "Please wait AD count reset!");

    // An hour later it is still the same day, and the used-up count must have survived the
    // restart.
    game.RestartAfter(1h);
    EXPECT_EQ(rewardsOfTwenty(AdType::DoubleRV), 0);
    game.RestartAfter(24h);
    EXPECT_EQ(rewardsOfTwenty(AdType::DoubleRV), 15);
    game.Run(2);
    // Uses up whatever might be left, so that the 15 after the pause can come only from the change
    // of day.
    rewardsOfTwenty(AdType::DoubleRV);
    game.PauseFor(24h);
    // Without a restart it is the running game that must notice the new day, so it gets a little
    // over a second.
    game.Run(1.1f);
    EXPECT_EQ(rewardsOfTwenty(AdType::DoubleRV), 15);
}

TEST(NoAds, ALaterGrantNeverShortensThePeriodWhichEndsByTheClock) {
    GameDriver game{AfterTutorial()};
    NoAds().RemoveADLimit(7);
    NoAds().RemoveADLimit(2);
    // Had the grant of 2 days replaced the one of 7, nothing would be left on day six.
    game.RestartAfter(6 * 24h);
    game.Run(2);
    EXPECT_TRUE(NoAds().IsRemoveAllAD());

    // About one day is left, so two days reach further. They count from now, 2 * 86400 = 172800 s,
    // and are not added to the rest.
    NoAds().RemoveADLimit(2);
    EXPECT_EQ(NoAds().GetLimitTime(), 2 * 86400);
    BusSpy spy{SendType::RemoveADLimitDayStateChange};
    game.WallClock().now += 48h;
    game.Run(3);
    EXPECT_FALSE(NoAds().IsRemoveAllAD());
    EXPECT_EQ(spy.Take().size(), 1u);
}

TEST(InterstitialTimer, WarnsForTheLastThreeSecondsButOnlyOfALoadedAd) {
    for (const bool fill : {true, false}) {
        GameSetup setup = AfterTutorial();
        setup.services.fill = fill;
        GameDriver game{setup};
        game.SetFrameTime(0.25f);
        BusSpy spy{SendType::InterADTimeCount};
        game.Run(116.5f);
        EXPECT_THAT(spy.Take(), IsEmpty());
        game.Run(20);
        // Three seconds at four frames a second make about 12 messages, one more or less for where
        // the frames fall. Without a loaded ad there must be none at all.
        EXPECT_NEAR(spy.Take().size(), fill ? 12 : 0, fill ? 1 : 0);
    }
}

TEST(InterstitialTimer, ARequestsCallbackWaitsForAnInterstitialThatCloses) {
    GameDriver game{AfterTutorial().With("AD_IS_FIRST_OPEN", -1)};
    game.SetFrameTime(0.25f);
    int closed = 0;
    Gateway().ShowInterstitialAD([&] { ++closed; });
    game.Run(100);
    EXPECT_EQ(closed, 0) << "the bundle's pacing dropped the request";

    // Goes straight to the bundle, past the gateway. The callback kept from the dropped request is
    // called when this ad closes.
    Tarnwick::AdManager::Instance().ShowInterstitialAD();
    BusSpy spy{SendType::InterADTimeCount};
    // This ends some 200 s into the game, well past the first warnings near 117 s, so silence
    // means that the closing restarted the count.
    game.Run(100);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(spy.Take(), IsEmpty()) << "the timer starts again at the closing";
}

/// A window with an ad button and a close button.
struct OfferWindow {
    void PressAd() {
        offer.Watch(AdType::Offline, [this] { paid.push_back("double"); });
    }
    // A close during an ad is held until the ad has ended: its reward then wins, and without one
    // the plain outcome is paid.
    void PressClose() {
        offer.Settle([this] { paid.push_back("plain"); });
    }

    AdOffer offer;
    std::vector<std::string> paid;
};

TEST(AdOffer, APressInAnyFrameOfAnAdNeitherPaysTwiceNorLosesTheReward) {
    GameDriver game{AfterTutorial()};
    // The gap between the ad's two closing events spans 0.2 / 0.04 = 5 frames. Delays of 0 to 13
    // frames, up to 0.52 s, let the presses fall between those events as well as round them.
    game.Fakes().script.endingGap = 0.2f;
    game.SetFrameTime(0.04f);
    for (const auto& [ending, outcome] : {std::pair{AdEnding::RewardThenClose, "double"},
                                          {AdEnding::CloseThenReward, "double"},
                                          {AdEnding::ClosedEarly, "plain"},
                                          {AdEnding::FailsToShow, "plain"}}) {
        game.Fakes().script.ending = ending;
        for (int frame = 0; frame < 14; ++frame) {
            AwaitAd(game);
            OfferWindow window;
            window.PressAd();
            game.Step(frame);
            window.PressClose();
            window.PressAd();
            window.PressClose();
            game.Run(1);
            EXPECT_THAT(window.paid, ElementsAre(outcome)) << "frame " << frame;
        }
    }
    // One ad for each pass: the second press of the ad button never started another.
    EXPECT_EQ(game.Fakes().Count("ads show Rewarded"), 4 * 14);
}

TEST(AdOffer, ASecondPressSpendsNoSecondTicketUntilTheOfferIsMadeAnew) {
    GameDriver game{AfterTutorial().With("AD_TICKET_COUNT_KEY", 5)};
    OfferWindow window;
    window.PressAd();
    window.PressAd();
    window.PressClose();
    // The first press paid at once with a ticket, 5 to 4, and settled the offer, so the next two
    // presses did nothing. Opened anew, the offer is settled by the close, and the last press
    // costs no ticket.
    window.offer.Open();
    window.PressClose();
    window.PressAd();
    EXPECT_THAT(window.paid, ElementsAre("double", "plain"));
    EXPECT_EQ(NoAds().ADTicketCount(), 4);
}

}  // namespace
}  // namespace ham

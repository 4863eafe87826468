/*
 * Runs the ad manager against scripted ad services and checks the requests, reports and callbacks
 * that come out. A test builds a BundleDriver, lets frames pass, changes Fakes().script to decide
 * whether ads fill and how they end, and then reads the recorded calls. TakeAdSteps empties that
 * record as it reads, so its result covers just the stretch since the record was last cleared;
 * several tests call it once beforehand to drop the steps of loading. Waits are measured on
 * Time::Now(), with tolerances that allow for the length of a frame.
 */
#include <gmock/gmock.h>

#include "BundleDriver.h"
#include "engine/core/Time.h"

namespace ham {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

/// Asks for an interstitial in every frame, and tells how long it took for one to show.
double SecondsToInterstitial(BundleDriver& game) {
    const double start = Time::Now();
    // The record may already hold earlier interstitials, so only a count above this one ends the
    // wait.
    const int before = game.Fakes().Count("ads show Interstitial");
    // The limit lies above the longest wait that is expected here, the 180 s after a first
    // opening.
    EXPECT_TRUE(game.RunUntil(
        [&] {
            game.Ads().ShowInterstitialAD();
            return game.Fakes().Count("ads show Interstitial") > before;
        },
        200));
    return Time::Now() - start;
}

TEST(AdLoading, TheRewardedRequestFollowsTheInterstitialsByASecond) {
    BundleDriver game;
    game.Run(0.9f);
    // Calls gives the recorded calls that begin with the prefix, with the prefix cut off, so one
    // list checks their number and order. At 0.9 s there is one request; at 0.9 + 0.2 = 1.1 s the
    // second has joined it.
    EXPECT_THAT(game.Fakes().Calls("ads load "), ElementsAre("Interstitial"));
    game.Run(0.2f);
    EXPECT_THAT(game.Fakes().Calls("ads load "), ElementsAre("Interstitial", "RewardedVideo"));
}

TEST(AdLoading, BacksOffWithoutFillAndStartsAfreshAfterASuccess) {
    BundleDriver game{{.services = {.ending = AdEnding::ClosedEarly}}};
    // Spends the loaded ad, and gives the seconds between the requests that follow.
    const auto retryGaps = [&](size_t count) {
        // Fill stays on just until one ad is ready and goes off before that ad is shown. The show
        // then spends the ad, and the requests after it find nothing.
        game.Fakes().script.fill = true;
        EXPECT_TRUE(game.RunUntil([&] { return game.Ads().IsRewardADReady(); }));
        game.Fakes().script.fill = false;
        game.Ads().ShowRewardAD("Test", {}, {});
        std::vector<double> gaps;
        // Collects one gap more than asked for, since the first also covers the showing of the ad
        // and is dropped below.
        while (gaps.size() <= count) {
            const double start = Time::Now();
            // Without this the previous request would still be counted and the next gap would read
            // as zero.
            game.Fakes().calls.clear();
            EXPECT_TRUE(game.RunUntil([&] { return game.Fakes().Count("ads load Rewarded") > 0; }));
            gaps.push_back(Time::Now() - start);
        }
        gaps.erase(gaps.begin());
        return gaps;
    };
    // A retry that finds its timer run down goes at once, so the waits are served in pairs.
    EXPECT_THAT(retryGaps(6), Pointwise(DoubleNear(0.1), {0, 0, 1 + 2, 0, 4 + 8, 0}));
    // The first round had reached a gap of 12 s. That this one begins with 0, 0, 3 again shows
    // that the successful load in between has reset the waits.
    EXPECT_THAT(retryGaps(4), Pointwise(DoubleNear(0.1), {0, 0, 1 + 2, 0}));
}

TEST(AdLoading, AfterASpellWithoutFillAdsAreBackWithinAMinuteOrSo) {
    struct Case {
        float spell;
        double mostWait;
    };
    // Early retries still come quickly. Later ones never wait longer than 64 s, so the first after
    // the fill comes by then; without that ceiling, five minutes without fill cost twelve more.
    for (const auto& [spell, mostWait] : {Case{10, 13}, {300, 65}, {4200, 65}, {18000, 65}}) {
        // Coarse frames keep the long cases affordable: 18000 s take 72000 frames at 0.25 s each.
        BundleDriver game{{.services = {.fill = false}, .frameTime = 0.25f}};
        game.Run(spell);
        game.Fakes().script.fill = true;
        const double filled = Time::Now();
        // The limit is far above mostWait, so an ad that comes late still gives a measured wait
        // for the check below to report.
        EXPECT_TRUE(game.RunUntil([&] { return game.Ads().IsRewardADReady(); }, 1000));
        EXPECT_LE(Time::Now() - filled, mostWait) << "after " << spell << " s without fill";
        EXPECT_TRUE(game.Ads().IsInterstitialADReady());
    }
}

TEST(RewardedAd, ReportsItsWholeLifeAndCallsBackAMomentAfterTheReward) {
    // Four ads are already counted in the save, so the one shown here is the fifth, which also
    // brings the event ad_Reward_Count_5.
    BundleDriver game{
        {.save = {{"PLAYER_AD_COUNT", 4}}, .services = {.adValue = {1'234'567, "USD"}}}};
    game.Run(2);
    game.TakeAdSteps();

    int paid = 0;
    game.Ads().ShowRewardAD("FlyCoin", [&] { ++paid; }, {});
    // The count rises before the callback runs. Five frames later the callback is still due, and
    // after two more it has run exactly once.
    ASSERT_TRUE(game.RunUntil([&] { return game.Ads().RewardAdCount() == 5; }));
    game.Step(5);
    EXPECT_EQ(paid, 0);
    game.Step(2);
    EXPECT_EQ(paid, 1);

    EXPECT_THAT(game.Fakes().Calls("attribution event "),
                ElementsAre("ad_Total_Reward_Showed", "ad_Reward_Count_5"));
    EXPECT_EQ(game.Fakes().Count("design ad_aa_Reward_Showed:ad_FlyCoin_Reward_Showed"), 1);
    // The last two steps belong to the next ad: one that has been spent is requested anew without
    // being asked for.
    EXPECT_THAT(
        game.TakeAdSteps(),
        ElementsAre("ad_FlyCoin_Reward_BtnClick", "ad_FlyCoin_Reward_Showed", "minutes_Ad_Reward:0",
                    "ad_Total_Reward_Showed", "ad_FlyCoin_Reward_Done", "ad_Total_Reward_Done",
                    "ad_Total_Reward_Request", "ad_Total_Reward_Loaded"));
    ASSERT_EQ(game.Fakes().revenue.size(), 1u);
    // The service gives the value in millionths, so 1'234'567 is reported as 1.234567.
    EXPECT_EQ(game.Fakes().revenue[0].revenue, 1.234567f);
    EXPECT_EQ(game.Fakes().revenue[0].network, "FakeNetwork");
}

TEST(RewardedAd, OneThatFailsToShowCallsTheFailureBackAndIsReplaced) {
    BundleDriver game{{.services = {.ending = AdEnding::FailsToShow}}};
    game.Run(2);
    std::string heard;
    game.Ads().ShowRewardAD(
        "Test", [&] { heard += "done"; }, [&] { heard += "failed"; });
    game.Run(1);
    // Comparing the whole text also rules out a reward callback and a second failure callback.
    EXPECT_EQ(heard, "failed");
    EXPECT_TRUE(game.Ads().IsRewardADReady());
}

TEST(RewardedAd, RequestsThatFindNothingAreReportedAtMostEveryFiveSeconds) {
    BundleDriver game{{.services = {.fill = false}}};
    // The second try comes 4.5 s after the reported one and stays silent. The third comes 5.5 s
    // after it and is reported, so a silent try does not start the five seconds again.
    for (const auto& [wait, reports] : {std::pair{1.0f, 3}, {4.5f, 0}, {1.0f, 3}}) {
        game.Run(wait);
        game.TakeAdSteps();
        // With no ad to show, neither callback may run: the failure callback is for an ad that was
        // there and could not be shown.
        game.Ads().ShowRewardAD(
            "Test", [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
        EXPECT_EQ(std::ssize(game.TakeAdSteps()), reports);
    }
}

/// Shows an ad of that format, and notes in `heard` how a rewarded one ends.
void ShowAd(bool rewarded, std::string& heard) {
    // The callbacks hold a reference to `heard`, so it has to outlive the frames in which the ad
    // may still answer.
    if (rewarded) {
        BundleDriver::Ads().ShowRewardAD(
            "Test", [&] { heard += "done"; }, [&] { heard += "failed"; });
    } else {
        BundleDriver::Ads().ShowInterstitialAD();
    }
}

TEST(SilentAd, IsGivenUpAfterAMinuteInFrontOfThePlayerAndWhatItSaysLaterIsNotHeard) {
    struct Case {
        bool rewarded;
        std::vector<std::string> steps;
    };
    const std::string silence = "No answer from the ad";
    for (const auto& [rewarded, steps] :
         {Case{true,
               {"ad_Test_Reward_FailedShow", "ad_Total_Reward_FailedShow:" + silence,
                "ad_Total_Reward_Request", "ad_Total_Reward_Loaded"}},
          Case{false,
               {"ad_Total_Interstitial_FailedShow:" + silence, "ad_Total_Interstitial_Request",
                "ad_Total_Interstitial_Loaded"}}}) {
        // Without the wait after opening, an interstitial can be shown as soon as it has loaded.
        BundleDriver game{WithSettings("enableOpenIntervalTime: false")};
        game.Run(2);
        game.Fakes().script.ending = AdEnding::Silent;
        std::string heard;
        ShowAd(rewarded, heard);
        // While an ad covers the game, a phone pauses it or takes its focus, and the desktop's
        // card stops game time: however long that lasts, the ad is being watched.
        game.PauseFor(std::chrono::minutes{10});
        App::Current().SetFocused(false);
        game.Run(100);
        App::Current().SetFocused(true);
        Time::SetScale(0);
        game.Run(100);
        Time::SetScale(1);
        // Only this time counts towards the limit. 59 s are not enough, and the 2 s that follow
        // bring it to 61, past the 60. Had the pause, the lost focus or the stopped clock counted,
        // the ad would have been given up long before.
        game.Run(59);
        game.TakeAdSteps();
        EXPECT_EQ(game.CountLog("said nothing"), 0);

        game.Run(2);
        EXPECT_EQ(game.CountLog(fmt::format("【The {} ad said nothing for 60 s and is given up",
                                            rewarded ? "Reward" : "Interstitial")),
                  1);
        EXPECT_EQ(game.TakeAdSteps(), steps);
        EXPECT_EQ(heard, rewarded ? "failed" : "");
        EXPECT_TRUE(rewarded ? game.Ads().IsRewardADReady() : game.Ads().IsInterstitialADReady());

        // Now the silent ad does answer, with a reward and a closing. As it was given up, that
        // must bring no further callback, no counted reward and no report.
        game.Fakes().script.ending = AdEnding::RewardThenClose;
        game.Run(2);
        EXPECT_EQ(heard, rewarded ? "failed" : "");
        EXPECT_EQ(game.Ads().RewardAdCount(), 0);
        EXPECT_THAT(game.TakeAdSteps(), IsEmpty());
    }
}

TEST(SilentAd, OneThatHasOpenedIsGivenUpOnlyAfterFiveMinutesOfPlay) {
    for (const bool rewarded : {true, false}) {
        BundleDriver game{WithSettings("enableOpenIntervalTime: false")};
        game.Run(2);
        // Some services show their ads over the game, which runs on beneath them.
        game.Fakes().script.adSeconds = 400;
        std::string heard;
        ShowAd(rewarded, heard);
        game.Run(299);
        EXPECT_EQ(game.CountLog("said nothing"), 0);
        EXPECT_EQ(heard, "");

        game.Run(2);
        EXPECT_EQ(game.CountLog(fmt::format("【The {} ad said nothing for 300 s and is given up",
                                            rewarded ? "Reward" : "Interstitial")),
                  1);
        EXPECT_EQ(heard, rewarded ? "failed" : "");
    }
}

TEST(Interstitial, HoldsOffAfterOpeningAndBetweenAds) {
    BundleDriver game{{.services = {.adSeconds = 4}, .frameTime = 0.05f}};
    EXPECT_NEAR(SecondsToInterstitial(game), 180, 0.2);
    // The ad plays for 4 s and the pause of 10 s begins when it closes, which makes 14 s from one
    // show to the next.
    EXPECT_NEAR(SecondsToInterstitial(game), 4 + 10, 0.3) << "counted from the closing";

    // 20 s are more than those 14, so an interstitial is due when the rewarded ad opens. The
    // rewarded ad closes after 4 s, and the pause of 10 s starts over from there.
    game.Run(20);
    game.Ads().ShowRewardAD("Test", {}, {});
    game.Run(4.3f);
    EXPECT_NEAR(SecondsToInterstitial(game), 10, 0.3) << "a reward puts off one that was due";

    game.Restart();
    // After a restart the wait is 60 s, as the 180 s belong to the first opening alone.
    EXPECT_NEAR(SecondsToInterstitial(game), 60, 0.2);
    // Four interstitials were shown, three before the restart and one after it. The count outlives
    // the restart and leaves the rewarded ad out.
    EXPECT_EQ(game.Ads().InterstitialAdCount(), 4);
}

TEST(Interstitial, OneThatFailsToShowIsLoadedAgain) {
    BundleDriver game{WithSettings("enableOpenIntervalTime: false")};
    game.Fakes().script.ending = AdEnding::FailsToShow;
    // A show that fails is recorded as a show too, so this measures the attempt. The next attempt
    // needs a newly loaded ad and also keeps the pause of 10 s.
    EXPECT_LT(SecondsToInterstitial(game), 0.2);
    EXPECT_NEAR(SecondsToInterstitial(game), 10, 0.2);
}

TEST(Banner, LoadsShowsAndHidesOnlyWhenTheSettingsAllowIt) {
    {
        BundleDriver game;
        game.Ads().ShowBannerAD();
        game.Run(4);
        EXPECT_THAT(game.Fakes().Calls("ads load Banner"), IsEmpty());
        // The height is given even when banners are off and none was loaded.
        EXPECT_EQ(game.Ads().GetBannerHeigh(), 50);
    }
    BundleDriver game{WithSettings("enableBanner: true")};
    game.Run(4);
    game.Fakes().script.fill = false;
    game.Ads().ShowBannerAD();
    game.Step();
    game.Fakes().script.fill = true;
    ASSERT_TRUE(game.RunUntil([&] { return game.Ads().IsBannerADReady(); }, 1));
    game.Ads().HideBannerAD();
    game.Ads().ShowBannerAD();
    // The first ShowBannerAD found no loaded banner and has left no "show" here; the pair comes
    // from the calls on the loaded one.
    EXPECT_THAT(game.Fakes().Calls("banner "), ElementsAre("hide", "show"));

    game.Ads().HideBannerAD();
    game.Ads().DestoryannerAD();
    game.Ads().ShowBannerAD();
    EXPECT_EQ(game.Fakes().Count("ads load Banner"), 3) << "a destroyed banner is loaded anew";
}

}  // namespace
}  // namespace ham

/*
 * Starts the SDK bundle under different settings, saves, clocks and consent answers, and checks
 * which services start, in what order, and what they and the log are told. Constructing a
 * BundleDriver already starts the bundle, so the setup has to carry whatever the start depends on.
 * Tests that need another place in the scene, or the game's own scene, use GameDriver directly.
 * Secret settings are given values that begin with "hush", so one search of the log shows whether
 * any of them leaked.
 */
#include <gmock/gmock.h>

#include "BundleDriver.h"
#include "SDKBundle/Internal/QJSDKTime.h"
#include "SDKBundle/Internal/SDKBundle.h"
#include "base/LocalSave.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace ham {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(BundleStart, StartsEachServiceOnceAndInOrder) {
    BundleDriver game;
    // A second root does not stay beside the first: its handle is empty at once. The exact list of
    // calls below shows that it started no service a second time either.
    const Handle<Node> second = game.AddRoot();
    EXPECT_FALSE(second);
    EXPECT_THAT(game.Fakes().calls, ElementsAre("social init", "attribution init /", "ads init",
                                                "consent update", "analytics init"));
    game.Run(1);
    EXPECT_EQ(game.Fakes().Count("ads init"), 1);
    EXPECT_EQ(game.CountLog(" SDKBundle/QJSDKBundle: Initializing Ads"), 1);
}

TEST(BundleStart, StartsNothingFromBelowTheTopOfTheScene) {
    // BundleDriver would add a root of its own and start the services, so the plain driver is
    // used.
    GameDriver game{EmptyScene()};
    game.ExpectError("HAS to be at the ROOT level");
    // The slash makes Inner a child of the spawned node, which puts the behaviour one level too
    // deep.
    game.Spawn("/Inner: {QJSDKBundleBehaviour: {}}");
    EXPECT_THAT(game.Fakes().calls, IsEmpty());
}

TEST(BundleStart, WithoutItsSettingsTheGameGoesOnWithoutAds) {
    // An asset set to nullopt stands for a file that does not exist. The plain driver keeps its
    // scene here, so it is the game itself that has to run on.
    GameDriver game{{.assets = {{"SDKBundle/Settings.yaml", std::nullopt}},
                     .expectedErrors = {"Can't find QJSDKBundle Settings file."}}};
    game.Run(3);
    EXPECT_EQ(game.Fakes().Count("ads "), 0);
    // Asking the manager is still allowed when the bundle has not started; it answers that no ad
    // is ready.
    EXPECT_FALSE(BundleDriver::Ads().IsRewardADReady());
}

TEST(BundleStart, KeysReachTheirServiceButNeverTheLog) {
    BundleDriver game{
        WithSettings("{attributionAPIkey: hush1, attributionSecretkey: hush2, "
                     "socialAppId: hush3, androidRewardAdUnitID: hush4}")};
    game.Run(2);
    // The keys have to be seen arriving. Otherwise a log without them would prove nothing, as they
    // might never have been read.
    EXPECT_EQ(game.Fakes().Count("attribution init hush1/hush2"), 1);
    EXPECT_EQ(game.Fakes().Count("watch hush4"), 1);
    EXPECT_EQ(game.CountLog("hush"), 0);
}

/// Every field that the settings asset has, each on its own line, in its order.
constexpr const char* kEveryField = R"(enableFPS: false
analyticsAndroidGameKey: hushA
analyticsAndroidSecretKey: hushB
analyticsIosGameKey: hushC
analyticsIosSecretKey: hushD
socialAppId: hushE
clientToken: hushF
enableOpenIntervalTime: false
firstOpenInterstitialIntervalTime: 200
OpenInterstitialIntervalTime: 70
interstitialIntervalTime: 30
disableVideo: true
enableBanner: false
enableIOSBanner: true
androidAdsAppID: hushG
androidRewardAdUnitID: hushH
androidInterstitialAdUnitID: hushI
androidBannerAdUnitID: hushJ
iOSAdsAppID: hushK
iOSRewardAdUnitID: hushL
iOSInterstitialAdUnitID: hushM
iOSBannerAdUnitID: hushN
attributionAPIkey: hushO
attributionSecretkey: hushP
EditorIdfa: hushQ
)";

TEST(BundleStart, TakesEveryFieldOfItsSettingsAndOnlyWarnsOfAKeyThatItLacks) {
    {
        BundleDriver game{WithSettings(kEveryField)};
        game.Run(2);
        EXPECT_EQ(game.Fakes().Count("ads init"), 1);
        EXPECT_EQ(game.Fakes().Count("attribution init hushO/hushP"), 1);
        EXPECT_EQ(game.Fakes().Count("watch hushH"), 1);
        // These two values can only come from the file: the interval is its 30 and the opening
        // wait is switched off.
        EXPECT_FALSE(SDKBundle::IsEnableOpenIntervalTime());
        EXPECT_EQ(SDKBundle::GetInterIntervalTime(), 30);
        EXPECT_EQ(game.CountLog("SDKBundle/Settings"), 0);
        EXPECT_EQ(game.CountLog("hush"), 0);
    }

    struct Case {
        std::string file, warning;
    };
    for (const auto& [file, warning] :
         {Case{std::string(kEveryField) + "adsVolume: hushR\n",
               "SDKBundle/Settings.yaml:26: 'adsVolume' is no setting and is ignored"},
          {"socialAppId: hushS\nsocialAdsTime:\n  hushT: 1\n",
           "SDKBundle/Settings.yaml:2: 'socialAdsTime' is no setting and is ignored"},
          {"enableBanner: true\ninterstitialIntervalTime: hushU\n",
           "SDKBundle/Settings.yaml:2: 'interstitialIntervalTime' has a value of the wrong kind "
           "and "
           "keeps its default"}}) {
        BundleDriver game{WithSettings(file)};
        game.Run(2);
        EXPECT_EQ(game.CountLog(warning), 1) << warning;
        // Exactly one line mentions the settings, so the nested key of the second case brings no
        // warning of its own.
        EXPECT_EQ(game.CountLog("SDKBundle/Settings"), 1);
        // A warning may name the key but must not quote its value, since a misspelt key can carry
        // a secret.
        EXPECT_EQ(game.CountLog("hush"), 0);
        // One bad key costs only itself: the rest of the settings count and the ads start.
        EXPECT_TRUE(game.Ads().IsRewardADReady());
    }
}

TEST(BundleStart, SettingsThatCannotBeReadStartNothingAndKeepTheirValuesOutOfTheLog) {
    // Two ways to be unreadable as a whole: \q is no escape that YAML knows, and a list at the top
    // is no map. Unlike a single bad key, either one leaves the bundle as it is without a settings
    // file, with the same error.
    for (const auto& [file, warning] :
         {std::pair{std::string(kEveryField) + "extra: \"hushV\\q\"\n",
                    "SDKBundle/Settings.yaml:26: cannot be read"},
          {"- hushW\n", "SDKBundle/Settings.yaml holds no map of settings"}}) {
        GameSetup setup = WithSettings(file);
        setup.expectedErrors = {"Can't find QJSDKBundle Settings file."};
        BundleDriver game{setup};
        game.Run(2);
        EXPECT_EQ(game.CountLog(warning), 1) << warning;
        EXPECT_EQ(game.CountLog("hush"), 0);
        EXPECT_EQ(game.Fakes().Count("ads "), 0);
    }
}

TEST(BundleStart, TheOverlayShowsTheFrameRateOnlyWhenAskedFor) {
    const auto overlay = [] { return Scene::Instance().Root()->GetBelow<Label>(); };
    {
        BundleDriver game;
        EXPECT_FALSE(overlay());
    }
    BundleDriver game{WithSettings("enableFPS: true")};
    game.SetFrameTime(0.04f);
    // With game time stopped the overlay must still measure, so it cannot depend on scaled time.
    Time::SetScale(0);
    game.Run(0.6f);
    ASSERT_TRUE(overlay());
    // A frame of 0.04 s is 40 ms, and 1 / 0.04 gives 25 frames a second.
    EXPECT_EQ(overlay()->Text(), "FPS: 25.00 (40.00 ms)");
}

TEST(Consent, AdsWaitForTheFormAndStartWhateverComesOfIt) {
    struct Case {
        std::optional<std::string> updateError, formError;
        int forms;
    };
    // The form goes well, the update fails so that no form appears, or the form itself fails.
    for (const Case& test : {Case{{}, {}, 1}, Case{"offline", {}, 0}, Case{{}, "torn", 1}}) {
        BundleDriver game{{.services = {.storedConsent = ConsentStatus::Unknown,
                                        .updatedConsent = ConsentStatus::Required,
                                        .consentUpdateError = test.updateError,
                                        .consentFormError = test.formError}}};
        if (const auto error = test.updateError ? test.updateError : test.formError) {
            game.ExpectError("Failed to gather consent with error: " + *error);
        }
        game.Run(1);
        EXPECT_EQ(game.Fakes().Count("consent form"), test.forms);
        // After one second the ads still wait wherever a form was opened, 1 - 1 = 0, and have
        // started where there was none, 1 - 0 = 1. Three seconds later they have started in all
        // three cases.
        EXPECT_EQ(game.Fakes().Count("ads init"), 1 - test.forms);
        game.Run(3);
        EXPECT_EQ(game.Fakes().Count("ads init"), 1);
        EXPECT_TRUE(game.Ads().IsRewardADReady());
    }
}

TEST(Consent, IsNotAskedForBeforeItsDay) {
    GameSetup setup{.services = {.storedConsent = ConsentStatus::Unknown}};
    // Moves the clock back to before the day from which consent is asked for. The ads then start
    // at once, although the stored consent is unknown.
    setup.clock.now -= 11h;
    BundleDriver game{setup};
    EXPECT_EQ(game.Fakes().Count("consent"), 0);
    EXPECT_EQ(game.Fakes().Count("ads init"), 1);
}

TEST(Analytics, JoinsValuesIntoDesignEvents) {
    BundleDriver game;
    game.ExpectError(" SDKBundle/Event Error: More than  4 events count");
    // Five values are over the limit of four. That logs an error, but the event is still sent with
    // all five.
    SDKBundle::TrackCustomEvent("Long", EventValues{"1", "2", "3", "4", "5"});
    // Each pair becomes an event of its own, in the order given and not sorted by key. An empty
    // list, as in the next call, sends nothing.
    SDKBundle::TrackCustomEvent("Pair", EventParams{{"b", "1"}, {"a", "2"}});
    SDKBundle::TrackCustomEvent("Nothing", EventParams{});
    EXPECT_THAT(game.Fakes().Calls("design "),
                ElementsAre("Long:1:2:3:4:5", "Pair:b:1", "Pair:a:2"));
}

TEST(Analytics, SocialEventsWaitForAStartThatWorks) {
    BundleDriver game{
        {.expectedErrors = {"social SDK failed"}, .services = {.socialStarts = false}}};
    // Tracked while the social SDK has not started, so both events have to be held back.
    SDKBundle::TrackSocialCustomEvent("rich", {{"a", "1"}});
    game.Run(1);
    SDKBundle::TrackSocialCustomEvent("plain");
    game.Fakes().script.socialStarts = true;
    game.PauseFor(5s);
    game.PauseFor(5s);
    // The held events go out after the start that works, the later one first. The second return to
    // the game activates again but neither starts anew nor repeats an event.
    EXPECT_THAT(
        game.Fakes().Calls("social "),
        ElementsAre("init", "init", "activate", "event plain", "event rich a=1", "activate"));

    // When the social service hides the game, game time stops.
    game.Fakes().showGame(false);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(PlayTime, CountsMinutesAndKeepsTheDayOfTheFirstReturn) {
    BundleDriver game{{.frameTime = 0.25f}};
    game.Run(61);
    EXPECT_EQ(LocalSave::GetString("QJSDK_FIRST_TIME_KEY"), "1/14/2024 12:00:00 AM");
    // Three days away make this the first return, and it fixes the day count at 3. The 48 h that
    // follow would make it 5, but the count stays. The minutes, in contrast, go on from the save
    // through both restarts.
    game.Restart(72h);
    game.Run(61);
    game.Restart(48h);
    game.Step();
    EXPECT_THAT(game.Fakes().Calls("design minutes"),
                ElementsAre("_thousand:0", ":0", "_thousand:1", ":1", "_thousand:2"));
    EXPECT_EQ(QJSDKTime::Instance().CountDayKey(), 3);
}

TEST(PlayTime, AnUnreadableFirstDateCountsAsTodayAndTheCountStopsAtItsLimit) {
    BundleDriver game{{.save = {{"QJSDK_COUNT_MINUTE_KEY", 299}, {"QJSDK_FIRST_TIME_KEY", "soon"}},
                       .frameTime = 0.25f}};
    // 130 s hold two full minutes, but with 299 already counted only the report for 300 appears.
    game.Run(130);
    EXPECT_EQ(QJSDKTime::Instance().CountDayKey(), 0);
    EXPECT_THAT(game.Fakes().Calls("design minutes"), ElementsAre("_thousand:300"));
}

}  // namespace
}  // namespace ham

/*
 * Plays the ad offers through their windows and the main window's column of buttons: taps,
 * closings, ads that answer late or never, and journeys between worlds. A test waits until a
 * button shows, taps it, scripts how the ad ends and then checks the window, the payment and the
 * state in ADUpMgr. The purse is watched by Windfalls, since ordinary sales go on all the while.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/MainWindow.h"
#include "monetisation/ads/InterADWindow.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/ads/RewardBtnProxy.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/ADUpWindow.h"
#include "monetisation/boosts/DoubleRVWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "progression/Fixtures.h"
#include "progression/offline/OfflineWindow.h"
#include "support/BusSpy.h"
#include "support/Plant.h"
#include "support/UiFaults.h"
#include "world/office/OfficeViewMgr.h"
#include "world/scene/WorldMgr.h"
#include "world/scene/WorldWindow.h"

namespace ham::progression_test {
namespace {

constexpr auto kAd = "Root/bg/Btn_ADS";
constexpr auto kClose = "Root/bg/Btn_closed";

Node* InColumn(const GameDriver& game, const std::string& path) {
    return game.Find<MainWindow>("Root/Top/TopLayout/AD_Up/" + path);
}

bool AwaitShown(GameDriver& game, const std::string& path) {
    // The node is looked up again in each frame. The limit outlasts the 30 s to the first offers,
    // the minute to the aircraft and the two minutes to the ad break.
    return game.RunUntil([&] { return InColumn(game, path)->IsActiveInScene(); }, 125);
}

/// Notes each rise of the purse by at least `least`, which sets a reward apart from the sales.
class Windfalls : public Tracked {
public:
    explicit Windfalls(double least) {
        // The callback carries the purse as it stood at the last change. From 1000 to 1300 the
        // rise is 300, noted if `least` is 290; a fall is remembered but never noted. It captures
        // `this`, so the object must stay where it is.
        Send::RegisterMsg(SendType::GoldChange, this, [this, least, last = Coins()]() mutable {
            const double rise = Coins() - std::exchange(last, Coins());
            if (rise >= least) paid.push_back(rise);
        });
    }

    std::vector<double> paid;
};

TEST(OfferWindows, ASpeedUpSurvivesACloseDuringItsAdAndThenCountsDown) {
    GameDriver game{AfterTutorial()};
    ASSERT_TRUE(AwaitShown(game, "Content/TruckUp"));
    game.Step();
    EXPECT_EQ(game.Text(InColumn(game, "Content/TruckUp/txtMul")), "x4");
    game.Tap(InColumn(game, "Content/TruckUp"));
    // Longer than the 20 s after which an offer fades. The open window holds this one at x4, while
    // the forklift's, which nobody opened, drops to the x2 checked at the end.
    game.Run(21);
    EXPECT_THAT(game.Text<ADUpWindow>("Root/bg/txtDesc"), testing::HasSubstr("Speed X4"));
    EXPECT_THAT(FindUiFaults(game.Find<ADUpWindow>()), IsEmpty());
    game.Tap<ADUpWindow>(kAd);
    // Pressed while the ad is still on show: the close must wait for the reward, and then the
    // window goes.
    game.Tap<ADUpWindow>(kClose);
    game.Run(1.8f);

    EXPECT_FALSE(game.IsOpen<ADUpWindow>());
    EXPECT_EQ(ADUpMgr::Instance().CountSpeedMul(ADUpType::TruckUp, false, true), 4);
    EXPECT_FALSE(InColumn(game, "Content/TruckUp")->IsActive());
    // The boost lasts 300 s, of which the ad and the closing have used up about two.
    EXPECT_EQ(game.Text(InColumn(game, "Content/TruckUpTime/Time/Text")), "04:58");
    EXPECT_EQ(game.Text(InColumn(game, "Content/ForkliftUp/txtMul")), "x2");
}

TEST(OfferWindows, AnOfferIsDeclinedByAnyClosingOfItsWindow) {
    GameDriver game{AfterTutorial()};
    ASSERT_TRUE(AwaitShown(game, "Content/TruckUp"));
    game.Step();
    game.Tap(InColumn(game, "Content/TruckUp"));
    game.Tap<ADUpWindow>(kClose);
    game.SettleWindows();
    game.Tap(InColumn(game, "Content/ForkliftUp"));
    // Closed from code, without its button, and the offer must be declined all the same.
    WindowMgr::CloseWindow<ADUpWindow>();
    for (const ADUpType type : {ADUpType::TruckUp, ADUpType::ForkliftUp}) {
        EXPECT_EQ(ADUpMgr::Instance().GetInfo(type).State(), ADUpState::Ready);
        EXPECT_FALSE(InColumn(game, "Content/" + ToText(type))->IsActive());
    }
}

TEST(OfferWindows, AnAdThatNeverAnswersIsGivenUpAndItsLateRewardPaysNothing) {
    GameDriver game{AfterTutorial()};
    const ADUpInfo& offer = ADUpMgr::Instance().GetInfo(ADUpType::TruckUp);
    ASSERT_TRUE(AwaitShown(game, "Content/TruckUp"));
    game.Step();
    game.Tap(InColumn(game, "Content/TruckUp"));
    game.Fakes().script.ending = AdEnding::Silent;
    game.Tap<ADUpWindow>(kAd);
    // The close is held back while the ad may still answer. It takes effect once the ad is given
    // up, and then declines the offer.
    game.Tap<ADUpWindow>(kClose);
    WindowMgr::OpenWindow<InterADWindow>();
    const int diamonds = Diamonds();
    // Still short of the 60 s limit, so both windows have to wait and nothing may be paid.
    game.Run(55);
    EXPECT_TRUE(game.IsOpen<ADUpWindow>()) << "the reward may yet come";
    EXPECT_TRUE(game.IsOpen<InterADWindow>());
    EXPECT_EQ(Diamonds(), diamonds);

    // Now 62 s have passed since the ad began, so the wait is over.
    game.Run(7);
    EXPECT_FALSE(game.IsOpen<ADUpWindow>());
    EXPECT_FALSE(game.IsOpen<InterADWindow>());
    EXPECT_EQ(Diamonds(), diamonds + 1) << "the ad break paid as it closed";
    EXPECT_EQ(offer.State(), ADUpState::Ready) << "declined";
    EXPECT_EQ(game.CountLog("ad said nothing for 60 s and is given up"), 1);

    // The offer comes back, and its window is open when the given-up ad ends with a reward.
    ASSERT_TRUE(AwaitShown(game, "Content/TruckUp"));
    game.Step();
    game.Tap(InColumn(game, "Content/TruckUp"));
    // Lets the silent ad end at last. Its reward belongs to an offer already declined and must not
    // reach the window that is open now.
    game.Fakes().script.ending = AdEnding::RewardThenClose;
    game.Run(2);
    EXPECT_TRUE(game.IsOpen<ADUpWindow>());
    EXPECT_EQ(offer.State(), ADUpState::Show);

    game.Tap<ADUpWindow>(kAd);
    game.Run(1);
    EXPECT_EQ(game.Toast(), "");
    EXPECT_FALSE(game.IsOpen<ADUpWindow>());
    EXPECT_EQ(offer.State(), ADUpState::InUse);
    // The silent ad and this one: the late ending has not blocked the gateway for the new request.
    EXPECT_EQ(game.Fakes().Count("ads show Rewarded"), 2);
}

TEST(OfferWindows, AnAdThatHasOpenedIsWatchedForMinutesAndOneThatNeverSaysSoForAMinute) {
    for (const bool rewarded : {true, false}) {
        for (const bool opens : {true, false}) {
            SCOPED_TRACE(fmt::format("rewarded {}, opens {}", rewarded, opens));
            GameDriver game{AfterTutorial().With("AD_IS_FIRST_OPEN", -1)};
            // Some services show their ads over the game, whose time runs on beneath them.
            game.Fakes().script.adSeconds = 75;
            if (!opens) game.Fakes().script.ending = AdEnding::Silent;
            BusSpy flying{SendType::ShowFlyCoin};
            if (rewarded) {
                game.Run(2);
                // An hour away brings up the offline window, whose ad button is the rewarded case.
                game.PauseFor(1h);
                game.Tap<OfflineWindow>("Root/bg/bg01/Btn_ADS");
            } else {
                // The ad break pays, and its coins fly once its interstitial has closed.
                ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen<InterADWindow>(); }, 125));
                ASSERT_TRUE(game.RunUntil([&] { return !game.IsOpen<InterADWindow>(); }, 4));
            }
            ASSERT_EQ(game.Fakes().Count(rewarded ? "ads show Rewarded" : "ads show Inter"), 1);

            game.Run(59);
            EXPECT_THAT(flying.Take(), IsEmpty());
            // 59 + 17 = 76 s is past both the limit of 60 and the ad's own 75.
            game.Run(17);
            // An ad that opened pays at its end; one given up sends no coins flying.
            EXPECT_EQ(flying.Take().empty(), !opens);
            EXPECT_EQ(game.CountLog("ad said nothing for 60 s and is given up"), opens ? 0 : 1);
            // After a rewarded ad is given up the window stays, as nobody has closed it; a paid
            // one is gone.
            EXPECT_EQ(game.IsOpen<OfflineWindow>(), rewarded && !opens);
        }
    }
}

TEST(OfferWindows, TheColumnCatchesUpWithWhatHappenedWhileTheBarWasClosed) {
    GameDriver game{AfterTutorial()};
    // Slides the column 200 units aside. The window opened below must not take this over, or its
    // buttons could not be tapped.
    Send::SendMsg(SendType::ShowADUpPanel, false);
    game.Run(0.6f);
    const Rect* column = InColumn(game, "Content")->Parent()->Get<Rect>();
    EXPECT_NEAR(column->AnchoredPosition().x, 200, 0.01);

    WindowMgr::CloseWindow<MainWindow>();
    // Offers come at 30 s and the aircraft after a minute, all while there is no column to hear of
    // it.
    game.Run(61);
    ADUpMgr::Instance().GetInfo(ADUpType::TruckUp).Use(true);
    WindowMgr::OpenWindow<MainWindow>();
    // The new column has to read the present state, since the messages about these changes went
    // out before it opened.
    game.Step(2);
    EXPECT_TRUE(game.CanTap(InColumn(game, "Content/ForkliftUp")));
    EXPECT_TRUE(game.CanTap(InColumn(game, "Aircraft")));
    EXPECT_TRUE(InColumn(game, "Content/TruckUpTime")->IsActive());
}

TEST(OfferWindows, TheColumnShowsThePresentStateAfterAJourneyToAnotherWorld) {
    GameDriver game{AfterTutorial().With("WORLD_UNLOCK_KEY_2", 1)};
    ASSERT_TRUE(AwaitShown(game, "Content/TruckUp"));
    game.Tap<MainWindow>("Root/Top/Btn_map");
    game.Run(0.5f);
    // The aircraft is still on its way in, so it has not announced its button.
    game.PressKey('f');
    game.Tap(game.Find<WorldWindow>("Root/bg/Scroll/Content")->Child(2)->Find("Btn_go"));
    ASSERT_FALSE(game.IsOpen<MainWindow>());
    // Both changes fall in the journey, with the main window closed. One offer turns into a
    // running boost, the other is turned down, and the column in the new world must show neither
    // as an offer.
    ADUpMgr::Instance().GetInfo(ADUpType::TruckUp).Use(true);
    ADUpMgr::Instance().GetInfo(ADUpType::ExcavatorUp).Use(false);
    game.Run(2);

    ASSERT_EQ(WorldMgr::Instance().CurWorldID(), 2);
    EXPECT_FALSE(InColumn(game, "Content/ExcavatorUp")->IsActive());
    EXPECT_FALSE(InColumn(game, "Content/TruckUp")->IsActive());
    EXPECT_TRUE(InColumn(game, "Content/TruckUpTime")->IsActiveInScene());
    // The visit carries over to world 2, where the aircraft stands parked at once and its button
    // must show.
    EXPECT_TRUE(game.CanTap(InColumn(game, "Aircraft")));
    game.Tap(InColumn(game, "Content/ForkliftUp"));
    EXPECT_TRUE(game.IsOpen<ADUpWindow>());
}

TEST(OfferWindows, ASkippedRewardButtonKeepsItsLookUntilItIsHidden) {
    GameDriver game{AfterTutorial()};
    WindowMgr::OpenWindow<DoubleRVWindow>();
    Node* button = game.Find<DoubleRVWindow>(kAd);
    button->Get<RewardBtnProxy>()->SetSkip(true);
    // Brings the type to its daily cap, which would normally switch the button to its countdown.
    // The skip holds the old look back.
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::DoubleRV, 15);
    game.Run(1.5f);
    EXPECT_FALSE(button->Find("txtTime")->IsActive());

    // Hiding the button ends the skip, so it shows the countdown as soon as it is back.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_TRUE(button->Find("txtTime")->IsActive());
    // A change of the count brings no time of its own, and must not blank the countdown.
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::DoubleRV, 1);
    EXPECT_THAT(game.Text(button->Find("txtTime")), testing::StartsWith("13:59:"));
}

TEST(OfferWindows, TheAircraftPaysWhatItShowsOnceAndNothingWhenDeclined) {
    GameDriver game{AfterTutorial()};
    // The aircraft pays about 300 s of income, five more or less, so a floor of 290 s lets it
    // through and leaves out ordinary sales.
    Windfalls windfalls{Income() * 290};
    game.PressKey('f');
    ASSERT_TRUE(AwaitShown(game, "Aircraft"));
    TapInScene(game, OfficeViewMgr::Instance().ItemView()->GetNode()->Find("Helicopter"));
    game.Run(0.5f);
    game.Tap<FlyRewardWindow>(kClose);
    EXPECT_FALSE(InColumn(game, "Aircraft")->IsActive());
    EXPECT_THAT(windfalls.paid, IsEmpty());

    game.PressKey('f');
    ASSERT_TRUE(AwaitShown(game, "Aircraft"));
    game.Step();
    game.Tap(InColumn(game, "Aircraft"));
    game.Run(0.5f);
    EXPECT_THAT(FindUiFaults(game.Find<FlyRewardWindow>()), IsEmpty());
    // The second press and the close come while the ad runs; one payment must come of all three.
    for (const char* button : {kAd, kAd, kClose}) game.Tap<FlyRewardWindow>(button);
    game.Run(1);
    ASSERT_EQ(windfalls.paid.size(), 1u);
    // Compared as text, since the window shows the amount in its shortened form.
    EXPECT_EQ(ToolMgr::ACNum(windfalls.paid[0]), game.Text<FlyRewardWindow>("Root/bg/txtCount"));
    EXPECT_FALSE(game.IsOpen<FlyRewardWindow>());
    EXPECT_FALSE(ADUpMgr::Instance().ShowFly());
}

TEST(OfferWindows, DoubleIncomeFillsItsPipsAndItsButtonShowsTicketAdOrCap) {
    GameDriver game{AfterTutorial().With("AD_TICKET_COUNT_KEY", 1)};
    const auto shown = [&](const std::string& path) {
        return game.Find<DoubleRVWindow>("Root/bg/" + path)->IsActive();
    };
    const auto icon = [&] {
        return game.Find<DoubleRVWindow>("Root/bg/Btn_ADS/layout/Image")->Get<Image>()->GetSprite();
    };
    game.Tap<MainWindow>("Root/Bottom/btnDoubleRV");
    const Sprite* ticket = icon();
    // The one ticket pays within the tap, so the time, the pip and the new icon can be checked
    // without running the game.
    game.Tap<DoubleRVWindow>(kAd);
    EXPECT_EQ(game.Text<DoubleRVWindow>("Root/bg/Double/Outline/Text"), "05:00");
    EXPECT_NE(icon(), ticket);
    EXPECT_TRUE(shown("Diamond/content/Pip0/Lit"));
    EXPECT_FALSE(shown("Diamond/content/Pip1/Lit"));
    EXPECT_THAT(FindUiFaults(game.Find<DoubleRVWindow>()), IsEmpty());

    // Fourteen ads follow the ticket and make 15, the daily cap. Every fifth pays 20 diamonds,
    // hence 3 * 20 = 60 below.
    for (int ad = 2; ad <= 15; ++ad) {
        ASSERT_TRUE(game.RunUntil([] { return MyAdManager::Instance().IsRewardADReady(); }));
        EXPECT_FALSE(shown("Btn_ADS/txtTime"));
        game.Tap<DoubleRVWindow>(kAd);
        game.Run(0.5f);
    }
    EXPECT_EQ(Diamonds(), 60);
    // The fifteenth reward completed a row of five, so the pips start again unlit.
    EXPECT_FALSE(shown("Diamond/content/Pip0/Lit"));
    EXPECT_FALSE(shown("Btn_ADS/layout/Image"));
    // At the cap the countdown to the next day takes the icon's place.
    EXPECT_TRUE(shown("Btn_ADS/txtTime"));
    EXPECT_THAT(game.Text<DoubleRVWindow>("Root/bg/Btn_ADS/txtTime"),
                testing::StartsWith("13:59:"));
}

TEST(OfferWindows, TheAdBreakIsAnnouncedAndPaysOnceHoweverLateTheTap) {
    // In the very first session the bundle holds interstitials back for longer than this.
    GameDriver game{AfterTutorial().With("AD_IS_FIRST_OPEN", -1)};
    ASSERT_TRUE(AwaitShown(game, "InterAD"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen<InterADWindow>(); }, 3.1f));
    game.SettleWindows();
    EXPECT_FALSE(InColumn(game, "InterAD")->IsActive());
    EXPECT_THAT(FindUiFaults(game.Find<InterADWindow>()), IsEmpty());
    // The break pays 30 s of income, so the floor lies just below that.
    Windfalls windfalls{Income() * 29};
    // Nobody taps here: the window must close by itself and pay.
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsOpen<InterADWindow>(); }, 3));
    EXPECT_THAT(windfalls.paid, ElementsAre(testing::DoubleNear(Income() * 30, 1e-3)));
    game.Run(1);
    EXPECT_EQ(game.Fakes().Count("ads show Interstitial"), 1);

    // The break above has already paid one diamond, so the count starts at 1.
    int openings = 1;
    // These counts lie round the moment at which the window closes by itself, so the tap comes
    // just before it, with it or just after. Each opening must add exactly one diamond, whether
    // the tap or the timer closes the window.
    for (int frames = 172; frames <= 181; ++frames) {
        WindowMgr::OpenWindow<InterADWindow>();
        game.Step(frames);
        // Aims at the button's place on the screen and not at the node, as the window may already
        // be closing when the tap lands.
        game.Tap(game.PixelOf(game.Find<InterADWindow>(kAd)));
        game.Run(0.6f);
        EXPECT_EQ(Diamonds(), ++openings) << "a tap after " << frames << " frames";
    }
}

}  // namespace
}  // namespace ham::progression_test

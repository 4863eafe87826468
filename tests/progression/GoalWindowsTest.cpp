/*
 * Presses the buttons of the mission, order, sign-in, offline income and tutorial windows as a
 * player would, then checks what the wallet and the managers hold. A typical reward test starts a
 * Player, brings the reward about, taps, runs the game for kAdTime so that a started ad can
 * finish, and only then compares the balance with the one read before the tap. Hammer serves the
 * pay-once checks by pressing rival buttons in a row. Restarts in the middle of a test show what
 * is kept, and the ad has to load again after them.
 */
#include "engine/ui/Image.h"
#include "framework/core/ToolMgr.h"
#include "progression/Fixtures.h"
#include "progression/daily/SignMgr.h"
#include "progression/daily/SignWindow.h"
#include "progression/missions/MissionRewardWindow.h"
#include "progression/missions/MissionWindow.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/offline/OfflineWindow.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderWindow.h"
#include "progression/tutorial/GuideWindow.h"
#include "support/Goals.h"
#include "support/UiFaults.h"

namespace ham::progression_test {
namespace {

constexpr float kAdLoadTime = 2;
constexpr float kAdTime = 1;

/// A player with an ad loaded.
struct Player : GameDriver {
    // The ad is loaded before the test body begins, so a test that restarts the game has to run
    // kAdLoadTime itself before it relies on an ad button.
    explicit Player(GameSetup setup = AfterTutorial()) : GameDriver(std::move(setup)) {
        Run(kAdLoadTime);
    }

    template <class Window>
    bool Shows(std::string_view path) const {
        // Find's result is used unchecked, so the path must exist even when the widget is expected
        // to be hidden.
        return Find<Window>(path)->IsActiveInScene();
    }

    template <class Window>
    std::vector<std::string> Faults() {
        SettleWindows();
        return FindUiFaults(Find<Window>());
    }

    /// Presses where those buttons are, a frame apart, whether or not they are still there.
    template <class Window>
    void Hammer(std::initializer_list<const char*> paths) {
        // All positions are taken before the first tap. Looking each button up just before its own
        // tap would fail once an earlier tap had closed the window, and that late press is the one
        // worth testing.
        SettleWindows();
        std::vector<Vec2> pixels;
        for (const char* path : paths) pixels.push_back(PixelOf(Find<Window>(path)));
        for (const Vec2 pixel : pixels) Tap(pixel);
    }
};

/// The sum of what the wallet has been told to show flying into its counter.
struct FlyingIcons : Tracked {
    // Counts only from construction on, so it has to exist before the tap that pays. The payload
    // holds the currency at index 0 and the amount at index 2; other currencies are ignored.
    explicit FlyingIcons(CurrencyType currency) {
        Send::RegisterMsg(SendType::ShowFlyCoin, this, [this, currency](const Payload& msg) {
            if (msg.Get<CurrencyType>(0) == currency) count += msg.Get<int>(2);
        });
    }
    int count = 0;
};

// The text comes from the mission table, so fmt can check it only at run time. The id must be in
// the table, as the reference is taken without a check.
std::string DescOfMission(int id) {
    const RefMission& mission = *RefMission::GetRef(id);
    return fmt::format(fmt::runtime(mission.Desc), mission.Condition);
}

TEST(MissionWindows, ASetIsClaimedPaidOnceAndRefilled) {
    constexpr auto kPlain = "Root/bg/Nothanks";
    constexpr auto kAd = "Root/bg/Btn_ADS";
    // The first button pressed decides the pay: 10 diamonds for the plain one, 20 for the ad. The
    // second must add nothing, so a double payment would show as 30 or more.
    const struct {
        const char* first;
        const char* second;
        int paid;
    } cases[] = {{kPlain, kAd, 10}, {kAd, kPlain, 20}};
    for (const auto& each : cases) {
        Player game;
        EXPECT_EQ(game.Text<MainWindow>(kTopMission + "panel/1/tittle/Text"), DescOfMission(101));
        ClaimAllMissions(game);
        ASSERT_TRUE(game.IsOpen<MissionRewardWindow>());
        EXPECT_THAT(game.Faults<MissionRewardWindow>(), IsEmpty());
        EXPECT_THAT(game.Text<MainWindow>(kTopMission + "total/bg/txtFill"),
                    testing::HasSubstr("3/3"));

        // The reward waits through a restart.
        game.RestartAfter();
        // Without this wait the ad case would press its button with no ad loaded. The balance is
        // read afterwards, so only the presses below can change the difference.
        game.Run(kAdLoadTime);
        const int before = Diamonds();
        game.Hammer<MissionRewardWindow>({each.first, each.second, each.first});
        game.Run(kAdTime);
        EXPECT_EQ(Diamonds() - before, each.paid);
        EXPECT_FALSE(game.IsOpen<MissionRewardWindow>());
        // The set of 101 to 103 is used up, so the first row moves on to 104.
        EXPECT_EQ(game.Text<MainWindow>(kTopMission + "panel/1/tittle/Text"), DescOfMission(104));
    }
}

TEST(MissionWindows, TheFingerLeadsToAnAffordableUpgradeForThreeMissions) {
    // Two claimed missions still leave the finger for the third; with three claimed it must stay
    // away.
    for (const int claimed : {2, 3}) {
        Player game{AfterTutorial().With("MISSION_FINISH_COUNT", claimed)};
        // An empty wallet can afford no upgrade, so the finger is hidden in both cases. After 1000
        // coins the outline shows in both, which proves that an upgrade is affordable and that
        // only the claimed count holds the finger back.
        CurrencyMgr::Instance().MinusCoin(Coins());
        EXPECT_FALSE(game.Shows<MainWindow>(kTopMission + "Click"));
        CurrencyMgr::Instance().AddCoin(1000);
        EXPECT_TRUE(game.Shows<MainWindow>("Root/Top/imgOutline"));
        ASSERT_EQ(game.Shows<MainWindow>(kTopMission + "Click"), claimed < 3);
        if (claimed == 3) continue;

        BusSpy spy{SendType::GoToMissionTarget};
        game.Tap(game.PixelOf(game.Find<MainWindow>(kTopMission + "Click")));
        EXPECT_EQ(spy.Take().size(), 1u);
        EXPECT_FALSE(game.Shows<MainWindow>(kTopMission + "Click"));
    }
}

TEST(MissionWindows, RowsClaimOrLeadToTheirTarget) {
    Player game;
    WindowMgr::OpenWindow<MissionWindow>();
    EXPECT_THAT(game.Faults<MissionWindow>(), IsEmpty());
    // Child 0 of the content is not a mission row, hence the slot + 1. The row is looked up on
    // every call, so a call after a claim sees the list as it is by then.
    const auto button = [&](int slot) {
        return game.Find<MissionWindow>("Root/bg/Content")->Child(slot + 1)->Find("Btn_collect");
    };

    const FlyingIcons coins{CurrencyType::Cash};
    ReachMission(0);
    EXPECT_EQ(game.Text(button(0)->Find("Text")), "Collect");
    const double before = Coins();
    game.Tap(button(0));
    // The coins paid and the icons shown are checked apart, since the counter's animation carries
    // its own amount, here 10.
    EXPECT_EQ(Coins() - before, RefMission::GetRef(101)->RewardValue);
    EXPECT_EQ(coins.count, 10);

    game.Run(kAdTime);
    // Row 0 has already been claimed and row 1 is unfinished. The two taps together must send one
    // message and leave the window closed.
    BusSpy spy{SendType::GoToMissionTarget};
    game.Tap(button(0));
    game.Tap(button(1));
    EXPECT_EQ(spy.Take().size(), 1u);
    EXPECT_FALSE(game.IsOpen<MissionWindow>());
}

TEST(MissionWindows, AWorldsLastSetIsPaidOnceAndThenRests) {
    // The replaced table holds just three missions, so claiming them all leaves no further set to
    // refill from.
    GameSetup setup = AfterTutorial();
    setup.assets["refdata/mission.txt"] =
        "One set.\n"
        "MissionId\tMissionType\tIconStr\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\t"
        "RewardValue\n"
        "1\tClickAcc\tup_tap\tSingle\t1\t1\tTap\tCoin\t1\n"
        "2\tOpenChest\tup_tap\tSingle\t1\t1\tOpen\tCoin\t1\n"
        "3\tCompleteOrder\tup_tap\tSingle\t1\t1\tDeliver\tCoin\t1\n";
    Player game{setup};
    ClaimAllMissions(game);
    WindowMgr::OpenWindow<MissionWindow>();
    // The ad is pressed first, so the set pays 20. The reward window offers the same set and is
    // answered afterwards; the total of 20 shows that this second answer pays nothing.
    game.Hammer<MissionWindow>({"Root/bg/Total/Btn_ADS", "Root/bg/Total/Btn_collect"});
    game.Run(kAdTime);
    EXPECT_FALSE(game.Shows<MissionWindow>("Root/bg/Total/Btn_collect"));
    game.Tap<MissionWindow>("Root/bg/Btn_closed");
    game.Tap<MissionRewardWindow>("Root/bg/Nothanks");
    EXPECT_EQ(Diamonds(), 20);

    game.RestartAfter();
    EXPECT_FALSE(game.IsOpen<MissionRewardWindow>());
    EXPECT_TRUE(game.Shows<MainWindow>(kTopMission + "panel/1/Finished"));
}

constexpr auto kOrderButton = "Root/Bottom/Order";
constexpr auto kAccept = "Root/bg/Accept/Btn_Accept";
constexpr auto kMoreTime = "Root/bg/DoOrder/layout/Btn_ads";
constexpr auto kGiveUp = "Root/bg/DoOrder/layout/Btn_Refresh";

// Fetches the current order on every call, so a test never holds on to a reference across a change
// of order.
OrderInfo& Order() {
    return *OrderMgr::Instance().CurOrderInfo();
}

TEST(OrderWindows, AnOrderIsAcceptedDeliveredAndPaid) {
    Player game;
    game.Tap<MainWindow>(kOrderButton);
    EXPECT_THAT(game.Faults<OrderWindow>(), IsEmpty());
    game.Tap<OrderWindow>(kAccept);
    EXPECT_EQ(game.Text<MainWindow>("Root/Bottom/Order/Image/slider/Text"), "0 / 15");

    // The plant itself has to deliver the 15 bricks here. The limit of 180 is the time after which
    // the next test finds its order late.
    ASSERT_TRUE(
        game.RunUntil([&] { return game.Shows<MainWindow>("Root/Bottom/Order/tip"); }, 180));

    const int before = Diamonds();
    const FlyingIcons diamonds{CurrencyType::Diamond};
    game.Tap<MainWindow>(kOrderButton);
    game.Tap<OrderWindow>("Root/bg/DoOrder/Btn_Reward");
    EXPECT_EQ(Diamonds() - before, 5);
    EXPECT_EQ(diamonds.count, 5);
    EXPECT_FALSE(game.Shows<MainWindow>("Root/Bottom/Order/Image"));
}

TEST(OrderWindows, ALateOrderIsExtendedOrGivenUp) {
    Player game;
    // Four bricks stay below the target of 15, so the order cannot complete. Tick moves only the
    // timers, so it runs late with the count still at 4.
    Order().AcceptOrder();
    Order().AddBrick(4);
    game.Tap<MainWindow>(kOrderButton);
    EXPECT_FALSE(game.Shows<OrderWindow>(kGiveUp));
    Tick(game, 180);
    EXPECT_THAT(game.Faults<OrderWindow>(), IsEmpty());

    // More time is pressed first and must win: the order goes on with about 300 seconds and its 4
    // bricks. The tolerance of 2 covers the time that the ad takes.
    game.Hammer<OrderWindow>({kMoreTime, kGiveUp});
    game.Run(kAdTime);
    EXPECT_EQ(Order().State(), OrderState::Doing);
    EXPECT_NEAR(Order().RemainTime(), 300, 2);
    EXPECT_EQ(Order().CurBrick(), 4);

    // Uses up the extension, so giving up is offered again.
    Tick(game, 300);
    BusSpy spy{SendType::OrderCancel};
    game.Tap<MainWindow>(kOrderButton);
    game.Tap<OrderWindow>(kGiveUp);
    EXPECT_EQ(Order().State(), OrderState::Idle);
    EXPECT_EQ(spy.Take().size(), 1u);
}

TEST(OrderWindows, AnotherOfferTakesFiveDiamonds) {
    constexpr auto kReroll = "Root/bg/Accept/Btn_Refresh";
    Player game;
    // One diamond short of the price, so the button must be disabled. The one added below has to
    // enable it while the window stays open.
    CurrencyMgr::Instance().SetDiamond(4);
    Send::SendMsg(SendType::GoToMissionTarget, MissionType::CompleteOrder);
    game.SettleWindows();
    EXPECT_FALSE(game.Find<OrderWindow>(kReroll)->Get<Button>()->IsInteractable());
    CurrencyMgr::Instance().AddDiamond(1);
    game.Tap<OrderWindow>(kReroll);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(game.Text<OrderWindow>("Root/bg/Accept/Text_refresh/Text"), "02:00");
}

TEST(SignWindow, SevenDaysAreSignedOnceEach) {
    constexpr auto kPlain = "Root/bg/Btn_Sign";
    constexpr auto kAd = "Root/bg/Btn_ADS";
    Player game{AfterTutorial().With("SignInDay", 0).With("LastSignedTime", "")};
    EXPECT_THAT(game.Faults<SignWindow>(), IsEmpty());

    // Diamonds for days 1 to 7; a zero marks a day that pays none. Day 4 is worth 30 and is
    // doubled because the loop presses the ad first on that day alone.
    const int diamondsPaid[] = {0, 15, 0, 2 * 30, 0, 60, 0};
    for (int day = 1; day <= 7; ++day) {
        // From the second day on, the 24 hours away also bring up the offline window, which has to
        // be answered before the sign window can be pressed.
        if (game.IsOpen<OfflineWindow>()) game.Tap<OfflineWindow>("Root/bg/bg01/Btn_OK");
        ASSERT_TRUE(game.IsOpen<SignWindow>()) << day;
        const int before = Diamonds();
        game.Hammer<SignWindow>({day == 4 ? kAd : kPlain, kAd, kPlain});
        game.Run(kAdTime + 1);
        EXPECT_EQ(SignMgr::Instance().SignDay(), day);
        EXPECT_EQ(Diamonds() - before, diamondsPaid[day - 1]) << day;
        EXPECT_FALSE(game.IsOpen<SignWindow>());
        game.RestartAfter(24h);
        game.Run(kAdLoadTime);
    }
    EXPECT_FALSE(game.IsOpen<SignWindow>());
}

TEST(OfflineWindow, PaysOnceHoweverItIsAnswered) {
    constexpr auto kPlain = "Root/bg/bg01/Btn_OK";
    constexpr auto kAd = "Root/bg/bg01/Btn_ADS";
    // Only a rewarded ad doubles the income, even if its reward arrives after it closes. An ad
    // closed early still pays the plain amount, and so does the close button.
    const struct {
        const char* first;
        const char* second;
        AdEnding ending;
        int mul;
    } cases[] = {{kPlain, kAd, AdEnding::RewardThenClose, 1},
                 {"Root/bg/Btn_closed", kPlain, AdEnding::RewardThenClose, 1},
                 {kAd, kPlain, AdEnding::CloseThenReward, 2},
                 {kAd, kPlain, AdEnding::ClosedEarly, 1}};
    for (const auto& each : cases) {
        Player game;
        game.Fakes().script.ending = each.ending;
        const double before = Coins();
        game.PauseFor(1h);
        game.Hammer<OfflineWindow>({each.first, each.second});
        game.Run(kAdTime);
        // Time away earns half the income: one hour is 3600 seconds, so 1800 seconds' worth, or
        // 3600 with the ad.
        EXPECT_NEAR(Coins() - before, Income() * 1800 * each.mul, 2);
        EXPECT_FALSE(game.IsOpen<OfflineWindow>());
    }
}

TEST(OfflineWindow, TellsOfTheCapAndPaysWhenTheGameClosesIt) {
    Player game;
    const double before = Coins();
    game.PauseFor(90s);
    EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/Time/Text"), "Offline: 00:01:30");
    // The first offer is still unpaid, so the times add up to 26:01:30. The cap of two hours
    // applies to the new absence alone, which pays 7200 / 2 = 3600 seconds of income on top of 90
    // / 2 = 45.
    game.PauseFor(26h);
    EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/Time/Text"),
              "Offline: 26:01:30, Only received 2 hours of income");
    EXPECT_THAT(game.Faults<OfflineWindow>(), IsEmpty());

    WindowMgr::CloseGroupWindow(0);
    EXPECT_NEAR(Coins() - before, Income() * (45 + 3600), 2);
}

TEST(OfflineWindow, KeepsWhatItOffersUntilAButtonPaysIt) {
    constexpr auto kPlain = "Root/bg/bg01/Btn_OK";
    constexpr auto kAd = "Root/bg/bg01/Btn_ADS";
    // Each case ends the game in another way while the offer is open, then names the button that
    // finally pays. The kill during the ad comes before any reward, so the whole offer must return
    // and pay once.
    const struct {
        const char* name;
        std::function<void(Player&)> end;
        const char* answer;
        int mul;
    } cases[] = {
        {"quit", [](Player& game) { game.RestartAfter(); }, kPlain, 1},
        {"killed in the background", [](Player& game) { game.PauseAndKill(); }, kAd, 2},
        {"crash", [](Player& game) { game.CrashAndRestart(); }, kPlain, 1},
        {"killed with nothing saved", [](Player& game) { game.KillAndRestart(); }, kPlain, 1},
        {"killed during the ad",
         [](Player& game) {
             game.Tap<OfflineWindow>(kAd);
             game.PauseAndKill();
         },
         kPlain, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Player game;
        // Five hours are capped at two, which at half rate makes 3600 seconds of income.
        game.RestartAfter(5h);
        const std::string offered = game.Text<OfflineWindow>("Root/bg/bg01/Gold/Gold/Text");
        EXPECT_EQ(offered, ToolMgr::ACNum(Income() * 3600));

        each.end(game);
        game.Run(kAdLoadTime);
        ASSERT_TRUE(game.IsOpen<OfflineWindow>());
        EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/bg01/Gold/Gold/Text"), offered);
        // Whatever was not saved is worked out again from the same departure.
        EXPECT_THAT(game.Text<OfflineWindow>("Root/bg/Time/Text"),
                    testing::StartsWith("Offline: 05:00:0"));
        const double before = Coins();
        game.Tap<OfflineWindow>(each.answer);
        game.Run(kAdTime);
        EXPECT_NEAR(Coins() - before, Income() * 3600 * each.mul, 2);

        // A further restart shows that the payment itself was saved and is not offered twice.
        game.RestartAfter();
        EXPECT_FALSE(game.IsOpen<OfflineWindow>());
        EXPECT_EQ(OfflineMgr::Instance().Reward(), 0);
    }
}

TEST(OfflineWindow, AnAbsenceAfterAnUnpaidOfferAddsToItAndTheLineTellsWhatIsPaid) {
    // The cap holds for each absence on its own: 5h counts as 2h, so a further 1h makes 3h and a
    // further 30min makes 2.5h. In the last case 1h + 1h is paid in full, so the line mentions no
    // limit.
    const struct {
        std::chrono::seconds kept, added;
        double paidSeconds;
        const char* line;
    } cases[] = {{5h, 1h, 3 * 3600, "Offline: 06:00:01, Only received 3 hours of income"},
                 {5h, 30min, 2.5 * 3600, "Offline: 05:30:01, Only received 2.5 hours of income"},
                 {1h, 1h, 2 * 3600, "Offline: 02:00:01"}};
    for (const auto& each : cases) {
        Player game;
        game.RestartAfter(each.kept);
        game.PauseAndKill(each.added);
        EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/bg01/Gold/Gold/Text"),
                  ToolMgr::ACNum(Income() * each.paidSeconds / 2));
        EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/Time/Text"), each.line);
    }
}

TEST(OfflineWindow, AnOfferKeptByAnOlderVersionTellsWhatItPays) {
    // The saved reward depends on the income, which only a running game can tell. This first game
    // ends with the lambda, before the one under test starts.
    const double income = [] {
        Player game;
        return Income();
    }();
    // Six hours away in two absences, of which three were paid; the paid time was not yet kept.
    const auto start = std::chrono::floor<std::chrono::seconds>(FakeClock{}.UtcNow());
    // The reward is three hours at half rate, 5400 seconds of income, and 21600 seconds are the
    // six hours away. With no paid time saved, the three hours in the line have to be derived from
    // the reward.
    Player game{AfterTutorial()
                    .With("OfflineReward", ToText(income * 3 * 3600 / 2))
                    .With("OfflineRealTime", "21600")
                    .With("OfflineDate", ToText(start.time_since_epoch().count()))};
    EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/Time/Text"),
              "Offline: 06:00:00, Only received 3 hours of income");
}

TEST(GuideWindow, TouchesTurnTheHintsAndTheBoostButtonFillsItsBar) {
    using enum BaseTutorialState;
    // An empty setup starts at the beginning of the tutorial, unlike Player's default.
    Player game{GameSetup{}};
    const auto touch = [&] {
        game.Tap(Vec2{1});
        return TutorialMgr::Instance().baseTutorialState();
    };
    EXPECT_FALSE(game.IsOpen<MainWindow>() || game.IsOpen<SignWindow>());
    EXPECT_THAT(game.Faults<GuideWindow>(), IsEmpty());
    // A touch does not always advance: UpgradeGrape stays until NextHit is sent, and WorkerDesc
    // takes two touches to leave.
    EXPECT_EQ(touch(), UpgradeGrape);
    EXPECT_FALSE(game.Shows<GuideWindow>("Root/Click"));
    game.Run(1.5f);
    EXPECT_EQ(touch(), UpgradeGrape);
    EXPECT_TRUE(game.Shows<GuideWindow>("Root/Click"));
    Send::SendMsg(SendType::NextHit);
    EXPECT_EQ(touch(), WorkerDesc);
    EXPECT_EQ(touch(), WorkerDesc);
    EXPECT_EQ(touch(), LoadingTruck);

    // The button is held, not tapped, because the bar fills while it is down. It is full after 1
    // and hidden again 0.6 after the release.
    game.Press(game.Find<GuideWindow>("Root/Btn_AddSpeed"));
    game.Run(1);
    EXPECT_EQ(game.Find<GuideWindow>("Root/SpeedSlider/slider")->Get<Image>()->FillAmount(), 1);
    game.Release();
    game.Run(0.6f);
    EXPECT_FALSE(game.Shows<GuideWindow>("Root/SpeedSlider"));

    SkipTutorialTo(None);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("MainWindow", "SignWindow"));
}

}  // namespace
}  // namespace ham::progression_test

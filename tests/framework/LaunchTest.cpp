/*
 * Tests the game from start to exit: loading up to the main window, starts with missing or broken
 * tables, the moments at which it saves, changes of state, and the clock that counts down to
 * midnight. A GameDriver plays frames on a clock that the tests control, and a BusSpy records
 * messages for them to compare in order. Ticking narrows this to TimeMgr, which it updates itself,
 * and gathers the announcements as text.
 */
#include <gmock/gmock.h>

#include "base/LocalSave.h"
#include "engine/core/Screen.h"
#include "engine/services/PluginBridge.h"
#include "engine/services/Services.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/GameStateMgr.h"
#include "framework/core/TimeMgr.h"
#include "framework/ui/EmptyWindows.h"
#include "framework/ui/LoadingWindow.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/SettingWindow.h"
#include "support/BusSpy.h"
#include "support/GameDriver.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

using namespace std::chrono_literals;
using enum SendType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

TEST(Launch, GoesFromTheTitleCardToTheMainWindowAndOnlyThenTicks) {
    GameSetup setup = AfterTutorial();
    setup.skipLoading = false;
    GameDriver game{setup};
    BusSpy spy{LangChange, StartBattle, RefreshSecondTime};
    game.Step(5);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("LoadingWindow"));
    EXPECT_THAT(FindUiFaults(game.Find<LoadingWindow>()), IsEmpty());

    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen<MainWindow>(); }));
    game.SettleWindows();
    EXPECT_FALSE(game.Find<LoadingWindow>()->IsActive());
    // The order matters: the first tick comes after StartBattle, so none was sent during loading.
    EXPECT_THAT(spy.Take(), ElementsAre(Key(LangChange), Key(StartBattle), Key(RefreshSecondTime)));
}

TEST(Launch, GoesOnWithoutAnyOneTable) {
    for (const char* table :
         {"autoarea", "autoarealvcost", "cardrarity",   "chest",         "guidedes",
          "machine",  "machinelvcost",  "managercard",  "managercardlv", "managercardskill",
          "mission",  "office",         "officelvcost", "product",       "productlvcost",
          "research", "shop",           "sign",         "units",         "world"}) {
        SCOPED_TRACE(table);
        GameSetup setup = AfterTutorial();
        setup.assets[fmt::format("refdata/{}.txt", table)] = std::nullopt;
        // Whatever needed the table may complain too.
        setup.expectedErrors = {fmt::format("Failed Load_RefData from refdata/{}", table), ""};
        GameDriver game{setup};
        game.Run(2);
        EXPECT_TRUE(game.IsOpen<MainWindow>());
    }
}

TEST(Launch, GoesOnWithAnEmptyOrMalformedTable) {
    for (const char* text : {"", "nonsense\nNo\tSuch\tColumns\n?\t?\t?\n"}) {
        GameSetup setup = AfterTutorial();
        setup.assets["refdata/machine.txt"] = text;
        if (*text) setup.expectedErrors = {"machine表第3行解析错误", ""};
        GameDriver game{setup};
        game.Run(2);
        EXPECT_TRUE(game.IsOpen<MainWindow>());
    }
}

TEST(Launch, SavesOnLeavingTheScreenAndEveryTwentySecondsOfPlay) {
    GameDriver game{AfterTutorial()};
    game.PauseFor({});
    CurrencyMgr::Instance().SetDiamond(7);
    game.Run(19.5f);
    game.KillAndRestart();
    // 19.5 seconds fall short of the timed save, so the 7 was not written and the kill loses it.
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);

    const std::pair<std::function<void(App&)>, std::vector<BusSpy::Heard>> cases[]{
        {[&game](App&) { game.Run(20); }, {{SaveData, 0}}},
        {[](App& app) { app.SetPaused(true), app.SetPaused(false); }, {{SaveData, 0}}},
        {[](App& app) { app.SetFocused(false), app.SetFocused(true); },
         {{FocusOff, 0}, {SaveData, 0}, {FocusOn, 0}}},
        {[](App& app) { app.Quit(); }, {{FocusOff, 0}, {SaveData, 0}}},
        // The crash catcher's last words.
        {[](App&) { Services::Current().plugins->called.Emit(CrashPlugin::kOnFatalSignal); },
         {{SaveData, 0}}},
    };
    int saves = 0;
    for (const auto& [leave, messages] : cases) {
        BusSpy spy{FocusOn, FocusOff, SaveData};
        // Sets a new number while the save is being announced. Finding it after the kill shows
        // that the handlers of SaveData run before the save is written, so what they change still
        // gets in.
        Send::RegisterMsg(SaveData, &spy, [&] { CurrencyMgr::Instance().SetDiamond(++saves); });
        leave(App::Current());
        EXPECT_EQ(spy.Take(), messages);
        game.KillAndRestart();
        EXPECT_EQ(CurrencyMgr::Instance().Diamond(), saves);
    }
}

// Frame time is cut to a third of a second a frame; the save clock is not.
TEST(Launch, CountsItsTwentySecondsOnASteadyClockThoughTheFramesStall) {
    GameDriver game{AfterTutorial()};
    game.PauseFor({});
    game.SetFrameTime(2);
    BusSpy spy{SaveData};
    // Nine frames of 2 seconds make 18, and the tenth reaches 20. Counted in cut frame time, ten
    // frames would make little more than 3 seconds.
    game.Step(9);
    EXPECT_THAT(spy.Take(), IsEmpty());
    game.Step();
    EXPECT_THAT(spy.Take(), ElementsAre(Key(SaveData)));
}

TEST(GameState, AnArmedLoadingWindowReturnsToMainOnceAfterASecond) {
    GameDriver game{AfterTutorial()};
    BusSpy spy{StartBattle};
    WindowMgr::OpenWindow<SettingWindow>();
    LoadingWindow::Instance().SetData();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // At 0.95 seconds the loading window still stands alone, at 1.05 the main window is there, and
    // two more seconds must not bring a second StartBattle.
    game.Run(0.95f);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("LoadingWindow"));
    game.Run(0.1f);
    EXPECT_TRUE(game.IsOpen<MainWindow>());
    game.Run(2);
    EXPECT_EQ(spy.Take().size(), 1u);
}

TEST(GameState, TheUnusedStatesHaveTheirWindowsAndARepeatIsReported) {
    GameDriver game{AfterTutorial()};
    GameStateMgr::Instance().SwitchState(GameState::Battle);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("BattleWindow"));
    GameStateMgr::Instance().SwitchState(GameState::GameOver);
    game.ExpectError("The Same State, Please Check Code");
    GameStateMgr::Instance().SwitchState(GameState::GameOver);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("GameOverWindow"));
}

TEST(Singletons, ASecondRunnerDestroysItsObject) {
    GameDriver game{AfterTutorial()};
    const Handle<Node> extra = Scene::Instance().Create("Extra");
    extra->Add<CoDelegator>();
    // The handle is already false when Add returns: the second runner takes its whole node with
    // it, not just itself.
    EXPECT_FALSE(extra);
    EXPECT_EQ(game.CountLog("has instance destory CoDelegator"), 1);
}

/// The clock alone, and all that it announces.
struct Ticking : GameDriver, Tracked {
    explicit Ticking(const std::string& lastDate)
        : GameDriver(EmptyScene().With("LAST_DATE_TIME", lastDate)) {
        TimeMgr::Instance().Init();
        Send::RegisterMsg(RefreshDaily, this, [this] { heard.push_back("new day"); });
        Send::RegisterMsg(RefreshSecondTime, this, [this](const Payload& values) {
            heard.push_back(values.Get<std::string>(0));
        });
        SetFrameTime(0.25f);
    }

    std::vector<std::string> Play(int seconds) {
        // Four frames of 0.25 seconds make a second. Update runs ahead of Step, so the first tick
        // falls at zero seconds, and Play(3) hears the ticks at 0, 1 and 2.
        for (int frame = 0; frame < seconds * 4; ++frame) {
            TimeMgr::Instance().Update();
            Step();
        }
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST(TimeMgr, DaysAwayAreCountedAtTheStartAndAnnouncedOnTheSecondTick) {
    for (const auto& [saved, days] : {std::pair{"1/11/2024 12:00:00 AM", 3}, {"no date", 1}}) {
        Ticking game{saved};
        EXPECT_EQ(TimeMgr::Instance().DayInterval(), days);
        // The clock starts at 10:00, 14 hours before midnight, and two seconds have gone by at the
        // third tick: 13:59:58. The new day is announced just ahead of the second tick's own text.
        // A date that cannot be read counts as one day away.
        EXPECT_THAT(game.Play(3), ElementsAre("00:00:00", "new day", "00:00:00", "13:59:58"));
        EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "1/14/2024 12:00:00 AM");
    }
}

TEST(TimeMgr, TheDayChangesOnceAtLocalMidnightAndNotWhenTheClockGoesBack) {
    Ticking game{"1/14/2024 12:00:00 AM"};
    game.WallClock().offset = 2h;
    // 10:00 UTC plus 12 hours less a second is 21:59:59, which the offset of 2 hours makes
    // 23:59:59 local time.
    game.WallClock().now += 12h - 1s;
    EXPECT_THAT(game.Play(3), ElementsAre("00:00:01", "new day", "00:00:00", "23:59:59"));
    game.WallClock().now -= 1h;
    // Play ended at 00:00:02 on the 15th. An hour back is 23:00:02 on the 14th, so the countdown
    // goes on from 00:59:58 without another new day.
    EXPECT_THAT(game.Play(2), ElementsAre("00:59:58", "00:59:57"));
}

TEST(TimeMgr, StampsAreUtcAndRoundHalvesToEven) {
    GameDriver game{EmptyScene()};
    game.WallClock().offset = 5h;
    game.WallClock().now += 500ms;
    // Stamps taken without a time ignore the offset. Half a second past 1705226400 rounds down to
    // that even number, and 1705226401.5 rounds up to 1705226402. A time that is passed in counts
    // as it stands, so the local one comes out five hours ahead.
    EXPECT_EQ(TimeMgr::GetTimeStamp(), 1705226400);
    EXPECT_EQ(TimeMgr::GetTimeStamp(false), 1705226400500);
    game.WallClock().now += 1s;
    EXPECT_EQ(TimeMgr::GetTimeStamp(), 1705226402);
    EXPECT_EQ(TimeMgr::GetTimeStamp(Clock::Current().Now()), 1705226402 + 5 * 3600);
}

}  // namespace
}  // namespace ham

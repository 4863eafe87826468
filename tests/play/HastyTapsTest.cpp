// A newcomer's finger lands again before the screen has settled, or just as it changes. A press
// acts only on what was drawn where it landed a moment before; a deliberate tap a moment later acts
// on whatever is there by then.

#include <fmt/ranges.h>

#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"

#include "framework/ui/MainWindow.h"
#include "framework/ui/RateWindow.h"
#include "monetisation/ads/InterADWindow.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/ADUpWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "play/PhoneScreens.h"
#include "progression/Fixtures.h"
#include "progression/offline/OfflineWindow.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderWindow.h"
#include "support/Goals.h"
#include "world/scene/WorldWindow.h"
#include "world/upgrade/MachineUpgradeWindow.h"

namespace ham::progression_test {
namespace {

/// The second tap of a double tap, after the first.
constexpr float kSecondTapAfter = 0.25f;

class HastyTaps : public OnPhoneScreens {};
INSTANTIATE_TEST_SUITE_P(Screens, HastyTaps, testing::ValuesIn(kPhoneScreens), ScreenName);

/// What a press may change that a player would notice: a window, or coins spent.
class Sight : public Tracked {
public:
    Sight() {
        Send::RegisterMsg(SendType::GoldChange, this, [this, last = Coins()]() mutable {
            if (Coins() < std::exchange(last, Coins())) ++m_spendings;
        });
    }

    std::string Take() {
        return fmt::format("{} spent {}", fmt::join(WindowMgr::OpenList(), " "),
                           std::exchange(m_spendings, 0));
    }

private:
    int m_spendings = 0;
};

/// A tap where `aim` says now changes nothing; one a moment later reaches what is there by then.
void ExpectOnlyALaterTapActs(GameDriver& game, const std::function<Vec2()>& aim) {
    Sight sight;
    const std::string before = sight.Take();
    game.Tap(aim());
    game.Run(0.1f);
    EXPECT_EQ(sight.Take(), before) << "a hasty tap";

    ASSERT_TRUE(game.AwaitSettled(aim()));
    game.Tap(aim());
    game.Run(0.1f);
    EXPECT_NE(sight.Take(), before) << "a later tap";
}

void ExpectOnlyALaterTapActs(GameDriver& game, Vec2 pixel) {
    ExpectOnlyALaterTapActs(game, [=] { return pixel; });
}

Node* InColumn(const GameDriver& game, const std::string& path) {
    return game.Find<MainWindow>("Root/Top/TopLayout/AD_Up/" + path);
}

/// Calls the aircraft and lets it land, so that its button stands in the column.
void BringTheAircraft(GameDriver& game) {
    game.PressKey('f');
    ASSERT_TRUE(game.RunUntil([&] { return InColumn(game, "Aircraft")->IsActiveInScene(); }));
}

TEST(HastyTaps, ADoubleTapOnAFinishedOrdersCollectCollectsOnly) {
    GameDriver game{AfterTutorial()};
    OrderMgr::Instance().CurOrderInfo()->AcceptOrder();
    OrderMgr::Instance().CurOrderInfo()->AddBrick(1000);
    game.Tap<MainWindow>("Root/Bottom/Order");
    game.SettleWindows();
    const Vec2 collect = game.PixelOf(game.Find<OrderWindow>("Root/bg/DoOrder/Btn_Reward"));
    const int diamonds = Diamonds();
    game.Tap(collect);
    EXPECT_GT(Diamonds(), diamonds);
    game.Run(kSecondTapAfter);
    ExpectOnlyALaterTapActs(game, collect);
}

TEST(HastyTaps, ATripleTapOnWelcomeBacksCollectCollectsOnly) {
    GameDriver game{AfterTutorial()};
    game.RestartAfter(2h);
    game.SettleWindows();
    ASSERT_TRUE(game.IsOpen<OfflineWindow>());
    const Vec2 collect = game.PixelOf(game.Find<OfflineWindow>("Root/bg/bg01/Btn_OK"));
    game.Tap(collect);
    game.Run(kSecondTapAfter / 2);
    game.Tap(collect);
    game.Run(kSecondTapAfter / 2);
    EXPECT_FALSE(game.IsOpen<OfflineWindow>());
    ExpectOnlyALaterTapActs(game, collect);
}

TEST(HastyTaps, ADoubleTapOnTheWorldsCloseOnlyCloses) {
    GameDriver game{AfterTutorial()};
    game.Tap<MainWindow>("Root/Top/Btn_map");
    const Vec2 close = game.PixelOf(game.Find<WorldWindow>("Root/bg/Btn_closed"));
    game.Tap<WorldWindow>("Root/bg/Btn_closed");
    game.Run(kSecondTapAfter);
    EXPECT_FALSE(game.IsOpen<WorldWindow>());
    ExpectOnlyALaterTapActs(game, close);
}

TEST(HastyTaps, APressOnTheFrameASheetAppearsLeavesItOpen) {
    GameDriver game{AfterTutorial()};
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
    // Below the sheet, where a tap closes it.
    ExpectOnlyALaterTapActs(game, Screen::Instance().size * Vec2(0.5f, 0.92f));
    EXPECT_FALSE(game.IsOpen<MachineUpgradeWindow>());
}

TEST(HastyTaps, TheAdBreakTakesNoPressWhileItOpens) {
    GameDriver game{AfterTutorial()};
    ASSERT_TRUE(game.RunUntil([] { return WindowMgr::OpenList().back() == "InterADWindow"; }, 130));
    game.Run(0.1f);
    const Node* collect = game.Find<InterADWindow>("Root/bg/Btn_ADS");
    ExpectOnlyALaterTapActs(game, [&] { return game.PixelOf(collect); });
}

/// A pop-up that dims the screen, over something that a tap may reach once it has gone.
struct PopUp {
    std::string name;
    GameSetup setup;
    /// Brings it up as the game does, and gives what lies behind it.
    std::function<const Node*(GameDriver&)> open;
    /// Taps its own button, which closes it.
    std::function<void(GameDriver&)> close;
};

const Node* MissionGo(const GameDriver& game) {
    return game.Find<MainWindow>(kTopMission + "panel/1/btnGo");
}

std::vector<PopUp> PopUps() {
    return {
        {"the rating prompt over an upgrade sheet", AfterTutorial().With("RateCount", 0),
         [](GameDriver& game) -> const Node* {
             // It comes with the first level bought after the tutorial.
             CurrencyMgr::Instance().AddCoin(1e12);
             WindowMgr::OpenWindow<MachineUpgradeWindow>();
             game.SettleWindows();
             const Node* upgrade = game.Find<MachineUpgradeWindow>(
                 "Root/BG/Box_Upgrade/list/UpgradeItem(Clone)/Btn_upgrade");
             game.Tap(upgrade);
             EXPECT_TRUE(game.IsOpen<RateWindow>());
             return upgrade;
         },
         [](GameDriver& game) { game.Tap<RateWindow>("Root/bg/btnNo"); }},
        {"the orders over the mission panel", AfterTutorial(),
         [](GameDriver& game) {
             game.Tap<MainWindow>("Root/Bottom/Order");
             return MissionGo(game);
         },
         [](GameDriver& game) { game.Tap<OrderWindow>("Root/bg/Btn_closed"); }},
        {"an ad break over the mission panel", AfterTutorial(),
         [](GameDriver& game) {
             EXPECT_TRUE(game.RunUntil(
                 [] { return WindowMgr::OpenList().back() == "InterADWindow"; }, 130));
             return MissionGo(game);
         },
         [](GameDriver& game) { game.Tap<InterADWindow>("Root/bg/Btn_ADS"); }},
    };
}

// The dim goes a moment after the pop-up has shrunk away, and with it the last of what hid the
// button behind.
TEST_P(HastyTaps, WhatAPopUpHidUntilItClosedTakesNoTapForAMoment) {
    constexpr float kDeliberateTapAfter = 1;
    for (const PopUp& popUp : PopUps()) {
        for (const float after : {0.15f, 0.2f, 0.25f, kDeliberateTapAfter}) {
            SCOPED_TRACE(fmt::format("{}, a tap {} s after it closes", popUp.name, after));
            GameDriver game{OnScreen(popUp.setup)};
            const Node* behind = popUp.open(game);
            ASSERT_FALSE(game.CanTap(behind));
            popUp.close(game);
            Sight sight;
            const std::string before = sight.Take();
            game.Run(after);
            game.Tap(game.PixelOf(behind));
            game.Run(0.1f);
            const std::string seen = sight.Take();
            EXPECT_EQ(seen != before, after == kDeliberateTapAfter) << before << " became " << seen;
        }
    }
}

// The aircraft's button stands under the offers when they are shown and in their place when not.
TEST(HastyTaps, AButtonThatTheOffersColumnHasJustMovedTakesNoPress) {
    for (const bool offersCome : {true, false}) {
        SCOPED_TRACE(offersCome ? "the offers come" : "the offers go");
        GameDriver game{AfterTutorial()};
        BringTheAircraft(game);
        const ADUpInfo& offer = ADUpMgr::Instance().GetInfo(ADUpType::ExcavatorUp);
        const auto shown = [&] { return offer.State() == ADUpState::Show; };
        if (!offersCome) {
            ASSERT_TRUE(game.RunUntil(shown));
        }
        game.SettleWindows();
        const Vec2 top =
            game.PixelOf(InColumn(game, offersCome ? "Aircraft" : "Content/ExcavatorUp"));
        ASSERT_TRUE(game.RunUntil([&] { return shown() == offersCome; }, 100));
        game.Step();
        ExpectOnlyALaterTapActs(game, top);
        EXPECT_TRUE(game.IsOpen<ADUpWindow>() == offersCome &&
                    game.IsOpen<FlyRewardWindow>() != offersCome);
    }
}

// A panel over the main screen stands on the orders' button, then on the world's, and then goes.
// A tap on the world's button acts only a moment later; the orders' button is free by then.
TEST(HastyTaps, APanelThatMovedBeforeItWentTakesNoPressWhereItLastStood) {
    for (const bool whereItLastStood : {true, false}) {
        SCOPED_TRACE(whereItLastStood ? "where it last stood" : "where it first stood");
        GameDriver game{AfterTutorial()};
        game.SettleWindows();
        const Vec2 first = game.PixelOf(game.Find<MainWindow>("Root/Bottom/Order"));
        const Vec2 last = game.PixelOf(game.Find<MainWindow>("Root/Top/Btn_map"));
        Node* root = game.Find<MainWindow>("Root");
        Node* panel = game.Spawn("{Rect: {size: 150}, Image: {}}", root);
        const auto standAt = [&](Vec2 pixel) {
            panel->SetLocalPosition(Vec3(*UiSystem::Instance().ScreenToLocal(*root, pixel), 0));
            game.Run(1);
        };
        standAt(first);
        ASSERT_EQ(UiSystem::Instance().Raycast(first), panel);
        standAt(last);
        ASSERT_EQ(UiSystem::Instance().Raycast(last), panel);
        panel->SetActive(false);
        game.Step();
        if (whereItLastStood) {
            ExpectOnlyALaterTapActs(game, last);
            EXPECT_TRUE(game.IsOpen<WorldWindow>());
        } else {
            game.Tap(first);
            game.Run(0.1f);
            EXPECT_TRUE(game.IsOpen<OrderWindow>());
        }
    }
}

}  // namespace
}  // namespace ham::progression_test

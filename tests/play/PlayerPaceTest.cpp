// Taps at a player's pace, with no waiting between them: each lands where the player sees the
// button, and acts, whatever the button did since the last one.

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/ui/MainWindow.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/ADUpWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "monetisation/shop/ShopWindow.h"
#include "monetisation/store/IAPWaitWindow.h"
#include "play/PhoneScreens.h"
#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/missions/MissionWindow.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderWindow.h"
#include "support/BackRooms.h"
#include "support/Goals.h"
#include "world/upgrade/AutoAreaUpgradeWindow.h"
#include "world/upgrade/MachineUpgradeWindow.h"
#include "world/upgrade/OfficeUpgradeWindow.h"
#include "world/upgrade/ProductUpgradeWindow.h"

namespace ham::progression_test {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::IsSupersetOf;

/// The buttons that move where they stand while they wait for a press, each of which has a case
/// below.
const std::string kMovesInPlace = "Win_MainWindow/" + kTopMission + "panel/1/btn";

class PlayerPace : public OnPhoneScreens {};
INSTANTIATE_TEST_SUITE_P(Screens, PlayerPace, testing::ValuesIn(kPhoneScreens), ScreenName);

/// Taps there `count` times, `apart` seconds from one tap to the next, and waits for nothing.
void TapAtPace(GameDriver& game, Vec2 pixel, int count, double apart) {
    const double start = game.SecondsPlayed();
    for (int i = 0; i < count; ++i) {
        while (game.SecondsPlayed() - start < i * apart) game.Step();
        game.Tap(pixel);
    }
    game.Run(0.5f);
}

int Level(const GameDriver& game, const Node* row) {
    return std::stoi(game.Text(row->Find("txtLv")).substr(std::string_view{"Level: "}.size()));
}

/// Taps in a row on one upgrade button, and the seconds from one to the next in each row.
constexpr int kTaps = 10;
constexpr double kPaces[] = {0.12, 0.2, 0.3};

template <class Window>
void ExpectEveryTapBuysALevel(GameDriver& game) {
    for (const double apart : kPaces) {
        SCOPED_TRACE(fmt::format("{} taps {} s apart on {}", kTaps, apart, TypeName<Window>()));
        // The rows pop up as the sheet opens; the player looks before the first tap.
        WindowMgr::OpenWindow<Window>();
        game.Run(1);
        const auto rows = game.Find<Window>("Root/BG/Box_Upgrade/list")->Children();
        const auto row = std::ranges::find_if(
            rows, [](const Node* row) { return row->IsActive() && row->Find("Btn_upgrade"); });
        ASSERT_NE(row, rows.end());
        const int level = Level(game, *row);
        TapAtPace(game, game.PixelOf((*row)->Find("Btn_upgrade")), kTaps, apart);
        EXPECT_EQ(Level(game, *row), level + kTaps);
        game.Tap<Window>("Root/BG/Btn_closed");
        game.SettleWindows();
    }
}

// The button punches after each purchase, and the next tap comes while it does.
TEST_P(PlayerPace, EveryTapOnASheetsUpgradeButtonBuysALevel) {
    GameDriver game{OnScreen(AfterTutorial())};
    CurrencyMgr::Instance().AddCoin(1e12);
    ExpectEveryTapBuysALevel<MachineUpgradeWindow>(game);
    ExpectEveryTapBuysALevel<OfficeUpgradeWindow>(game);
    ExpectEveryTapBuysALevel<ProductUpgradeWindow>(game);
    ExpectEveryTapBuysALevel<AutoAreaUpgradeWindow>(game);
}

// A button of the main screen sways to and fro behind the sheet, which hides it, and crosses the
// pixel of the taps twice in each swing.
TEST_P(PlayerPace, WhatMovesBehindASheetTakesNoTapFromIt) {
    GameDriver game{OnScreen(AfterTutorial())};
    CurrencyMgr::Instance().AddCoin(1e12);
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
    game.Run(1);
    const Node* row =
        game.Find<MachineUpgradeWindow>("Root/BG/Box_Upgrade/list/UpgradeItem(Clone)");
    const Vec2 pixel = game.PixelOf(row->Find("Btn_upgrade"));
    Node* root = game.Find<MainWindow>("Root");
    Node* track = game.Spawn(R"(
Rect: {size: 0}
/Swaying:
  Rect: {size: 120}
  Image: {}
  Button: {}
  Animator:
    states:
      sway: {length: 0.5, loop: true, move: {.: [[-150, 0, 0], [150, 0, 0], [-150, 0, 0]]}})",
                             root);
    track->SetLocalPosition(Vec3(*UiSystem::Instance().ScreenToLocal(*root, pixel), 0));
    ASSERT_FALSE(game.CanTap(track->Find("Swaying")));

    for (const double apart : kPaces) {
        SCOPED_TRACE(fmt::format("{} taps {} s apart", kTaps, apart));
        const int level = Level(game, row);
        TapAtPace(game, pixel, kTaps, apart);
        EXPECT_EQ(Level(game, row), level + kTaps);
    }
}

// The collect button beckons for as long as the mission waits to be claimed.
TEST_P(PlayerPace, OneTapOnTheMissionPanelClaims) {
    GameDriver game{OnScreen(AfterTutorial())};
    ReachMission(0);
    game.Run(2);
    const Node* collect = game.Find<MainWindow>(kTopMission + "panel/1/btn");
    ASSERT_TRUE(collect->IsActiveInScene());
    game.Tap(game.PixelOf(collect));
    game.Run(0.1f);
    EXPECT_TRUE(MissionMgr::Instance().GetInfoList()[0].IsClaimed());
}

// A slow drag lets go while the list still glides, a few pixels more before it rests.
TEST_P(PlayerPace, AShopRowTakesATapWhileItsListSettles) {
    GameDriver game{OnScreen(AfterTutorial())};
    CurrencyMgr::Instance().AddDiamond(1000);
    game.Tap<MainWindow>("Root/Bottom/Btns/Shop/btnShop");
    game.SettleWindows();
    const Node* buy = game.Find<ShopWindow>("Root/Scroll/groups/TimeWarp/plane/item/BG/btnBuy");
    const Vec2 start = game.PixelOf(buy);
    const Vec2 reach{0, Screen::Instance().size.y * 0.04f};
    game.Drag(start, start + reach, 0.5f);
    game.Run(0.1f);
    const Vec2 settling = game.PixelOf(buy);
    game.Run(0.05f);
    ASSERT_GT(glm::distance(game.PixelOf(buy), settling), 1);

    const int diamonds = Diamonds();
    game.Tap(game.PixelOf(buy));
    game.Run(0.1f);
    EXPECT_LT(Diamonds(), diamonds);
}

// What a player may meet on the main screen and in every window.
struct Sight {
    std::string name;
    std::function<void(GameDriver&)> show;
    /// How long it is watched.
    float seconds = 2;
};

std::vector<Sight> Sights() {
    std::vector<Sight> sights{
        {"the main screen as the first coins come in", [](GameDriver&) {}, 30},
        {"a mission reached", [](GameDriver&) { ReachMission(0); }},
        {"the offers and the aircraft",
         [](GameDriver& game) {
             game.Run(31);
             game.PressKey('f');
             game.Run(10);
         }},
        {"the tutorial", [](GameDriver&) {}},
        {"ADUpWindow",
         [](GameDriver&) {
             ADUpWindow::Instance().OpenWindow(ADUpMgr::Instance().GetInfo(ADUpType::ExcavatorUp));
         }},
        {"FlyRewardWindow", [](GameDriver&) { FlyRewardWindow::Instance().OpenWindow(); }},
        {"ChestWindow",
         [](GameDriver&) {
             ChestMgr::Instance().GetInfo(ChestRarity::Legendary)->OpenChest(true);
         }},
        {"IAPWaitWindow", [](GameDriver&) { IAPWaitWindow::Instance().ShowWindow({}); }},
        {"MissionWindow",
         [](GameDriver&) {
             ReachMission(0);
             WindowMgr::OpenWindow<MissionWindow>();
         }},
        {"OrderWindow",
         [](GameDriver&) {
             OrderMgr::Instance().CurOrderInfo()->AcceptOrder();
             OrderMgr::Instance().CurOrderInfo()->AddBrick(1000);
             WindowMgr::OpenWindow<OrderWindow>();
         }},
        {"ResearchWindow", [](GameDriver& game) { OpenResearch(game, ResearchArea::Sand); }},
        {"ResearchUpgradeWindow",
         [](GameDriver& game) {
             OpenResearch(game, ResearchArea::Sand);
             OpenResearchNode(game, 205);
         }},
        {"ShopWindow",
         [](GameDriver& game) {
             CurrencyMgr::Instance().AddDiamond(10000);
             OpenWholeShop(game);
         }},
    };
    // The rest need nothing but opening.
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssets() + "/ui")) {
        const std::string name = file.path().stem().string();
        if (!name.starts_with("Win_")) continue;
        const std::string window = name.substr(4);
        const auto isIt = [&](const Sight& sight) { return sight.name == window; };
        if (std::ranges::none_of(sights, isIt)) {
            sights.push_back({window, [=](GameDriver&) { WindowMgr::OpenWindow(window); }});
        }
    }
    return sights;
}

bool AnyWindowMoves() {
    return std::ranges::any_of(Scene::Instance().Root()->GetAllBelow<BaseWindow>(),
                               &BaseWindow::IsAnimating);
}

/// What can be pressed on the screen's canvases and whose bounds change over `seconds` while
/// nothing is touched, by path.
std::set<std::string> Restless(GameDriver& game, float seconds) {
    std::map<const Node*, Box> first;
    std::set<std::string> moved;
    game.WatchFrames([&] {
        const UiSystem& ui = UiSystem::Instance();
        Scene::Instance().Root()->Visit([&](const Node& node) {
            if (!node.Get<Button>() && !node.Get<PointerTrigger>()) return;
            if (!node.IsActiveInScene() || node.GetAbove<WorldCanvas>()) return;
            const auto placement = ui.PlacementOf(node);
            const Box box = ui.ScreenBoxOf(node);
            if (!placement || placement->alpha <= 0 || box.IsEmpty()) return;
            const Box& seen = first.emplace(&node, box).first->second;
            const Vec2 shift = glm::max(glm::abs(box.min - seen.min), glm::abs(box.max - seen.max));
            if (std::max(shift.x, shift.y) > 0.5f) moved.insert(node.FullPath());
        });
    });
    game.Run(seconds);
    game.WatchFrames({});
    return moved;
}

TEST(PlayerPace, OnlyTheButtonsWithACaseMoveWhileTheyWait) {
    for (const Vec2 screen : {Vec2{720, 1280}, Vec2{1080, 1920}}) {
        std::set<std::string> restless;
        for (const Sight& sight : Sights()) {
            SCOPED_TRACE(fmt::format("{} at {:.0f} x {:.0f}", sight.name, screen.x, screen.y));
            GameSetup setup = sight.name == "the tutorial" ? GameSetup{} : AfterTutorial();
            setup.screen = screen;
            GameDriver game{setup};
            sight.show(game);
            EXPECT_TRUE(game.RunUntil([] { return !AnyWindowMoves(); }, 3));
            game.Run(0.5f);
            restless.merge(Restless(game, sight.seconds));
        }
        EXPECT_THAT(restless, Each(EndsWith(kMovesInPlace)));
        EXPECT_THAT(restless, IsSupersetOf({EndsWith(kMovesInPlace)}));
    }
}

}  // namespace
}  // namespace ham::progression_test

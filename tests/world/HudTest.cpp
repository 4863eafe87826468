/*
 * Reads the counters, the flying rewards, the boost's countdown and the map window as the player
 * sees them, after changing the wallet, the clock or the world behind them. Expected texts are
 * compared whole, so they also fix how amounts are written. Time that would take minutes is
 * skipped by moving the wall clock by hand, and the game then runs a little so that the display
 * catches up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/UIRootTwoD.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "support/GameDriver.h"
#include "support/UiFaults.h"
#include "world/hud/FxCoinProxy.h"
#include "world/scene/WorldMgr.h"
#include "world/scene/WorldWindow.h"

namespace ham {
namespace {

constexpr auto kCoins = "Root/Top/TopPanel/Money/Text";

std::vector<FxCoinProxy*> FlyingIcons() {
    auto icons = UIRootTwoD::Instance()->Panel(WindowType::System)->GetAllBelow<FxCoinProxy>();
    // Icons that have landed stay in the panel, inactive, so they are left out of the count.
    std::erase_if(icons, [](FxCoinProxy* icon) { return !icon->GetNode()->IsActive(); });
    return icons;
}

/// The rows follow their hidden template.
Node* WorldRow(const GameDriver& game, int worldID) {
    // The template is child 0, so the row of world 1 is child 1 and no offset is needed.
    return game.Find<WorldWindow>("Root/bg/Scroll/Content")->Child(worldID);
}

TEST(Hud, CountersFollowTheWalletAndFitEveryScreen) {
    // A tall narrow screen and a squat one, since text that fits one may be cut or squeezed on the
    // other.
    for (const Vec2 screen : {Vec2{540, 1260}, Vec2{720, 960}}) {
        GameSetup setup = AfterTutorial();
        setup.screen = screen;
        GameDriver game{setup};
        CurrencyMgr::Instance().AddCoin(888880);
        CurrencyMgr::Instance().SetDiamond(1234567);
        // Coins are shortened to thousands, while diamonds are written out in full.
        EXPECT_EQ(game.Text<MainWindow>(kCoins), "888.88K");
        EXPECT_EQ(game.Text<MainWindow>("Root/Top/TopPanel/Diamond/Text"), "1234567");
        game.Run(1);
        EXPECT_EQ(FindUiFaults(game.Find<MainWindow>()), std::vector<std::string>{});
    }
}

TEST(Hud, RewardsFlyIntoTheirCounter) {
    GameDriver game{AfterTutorial()};
    const struct {
        CurrencyType type;
        // The amount is not the number of icons: 50 coins fly as 20 icons, and an amount of 0
        // still sends one.
        int count;
        size_t icons;
        const char* counter;
    } cases[] = {{CurrencyType::Cash, 50, 20, "Root/Top/TopPanel/Money/Icon"},
                 {CurrencyType::Diamond, 0, 1, "Root/Top/TopPanel/Diamond/Icon"}};
    for (const auto& reward : cases) {
        Send::SendMsg(SendType::ShowFlyCoin, reward.type, Vec3{0}, reward.count);
        // Taken while they fly, since the helper no longer finds them after landing.
        const auto icons = FlyingIcons();
        ASSERT_EQ(icons.size(), reward.icons);
        ASSERT_TRUE(game.RunUntil([] { return FlyingIcons().empty(); }, 3));
        const Vec3 counter = game.Find<MainWindow>(reward.counter)->Position();
        // The node of a landed icon is still there and keeps its last position, which must be the
        // counter's.
        EXPECT_LT(glm::distance(icons[0]->GetNode()->Position(), counter), 0.01f);
    }
}

TEST(Hud, TheCountdownShowsWhileIncomeIsDoubled) {
    GameDriver game{AfterTutorial()};
    const Node* countdown = game.Find<MainWindow>("Root/Bottom/btnDoubleRV/TimeSlider");
    EXPECT_FALSE(countdown->IsActive());

    DoubleRVMgr::Instance().AddTime();
    game.WallClock().now += std::chrono::seconds{205};
    // The text is awaited and not read at a fixed moment, since the display may lag behind the
    // clock.
    ASSERT_TRUE(game.RunUntil([&] { return game.Text(countdown->Find("Text")) == "01:30"; }, 7));
    EXPECT_TRUE(countdown->IsActive());
    // 90 s fill a twentieth of the bar, so a full bar stands for 1800 s.
    EXPECT_FLOAT_EQ(countdown->Find("slider")->Get<Image>()->FillAmount(), 0.05f);

    // Skips exactly the time that was left, after which the countdown must hide itself.
    game.WallClock().now += std::chrono::seconds{90};
    game.Run(2.5f);
    EXPECT_FALSE(countdown->IsActive());
}

TEST(WorldWindow, SellsTheNextWorldAndTravelsThere) {
    GameDriver game{AfterTutorial()};
    game.Tap<MainWindow>("Root/Top/Btn_map");
    game.Run(0.5f);
    EXPECT_EQ(FindUiFaults(game.Find<WorldWindow>()), std::vector<std::string>{});
    const Node* ranch = WorldRow(game, 2);
    // The first press comes with too little money and must bring up the message instead of a sale.
    game.Tap(ranch->Find("Btn_money"));
    EXPECT_EQ(game.Toast(), "Not much cash");
    game.Run(2.5f);

    // Brings the balance to exactly 200500, whatever was there before. The 500 left after the
    // purchase show that the price was 200000.
    CurrencyMgr::Instance().AddCoin(200500 - game.Coins());
    EXPECT_FALSE(ranch->Find("Btn_money/imgLock")->IsActive());
    // The lock goes by what the player can afford, and world 3 costs more than this balance.
    EXPECT_TRUE(WorldRow(game, 3)->Find("Btn_money/imgLock")->IsActive());
    game.Tap(ranch->Find("Btn_money"));
    EXPECT_EQ(game.Text<MainWindow>(kCoins), "500");

    game.Tap(ranch->Find("Btn_go"));
    game.Run(2);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 2);
    // Each world has its own coins: the 500 stay behind, and the new world starts with none.
    EXPECT_EQ(game.Text<MainWindow>(kCoins), "0");
    game.Tap<MainWindow>("Root/Top/Btn_map");
    // The row found before the trip is used again, so the window must keep its rows when it is
    // closed and reopened.
    EXPECT_TRUE(ranch->Find("Btn_now")->IsActive());
    EXPECT_TRUE(WorldRow(game, 1)->Find("Btn_go")->IsActive());
}

}  // namespace
}  // namespace ham

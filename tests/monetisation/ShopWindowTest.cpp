/*
 * Plays the shop, its item popup and the chest window by taps, and checks prices, payouts and
 * labels against the managers behind them. Diamonds buy time warps and chests; a chest is then
 * opened by a second button, which brings up ChestWindow over the shop. There each tap reveals one
 * reward of ChestMgr's OpenedRewards. The later tests break that sequence off, by closing the
 * window or ending the process, and expect the rewards paid once and in full.
 */
#include "engine/core/Screen.h"
#include "monetisation/shop/ShopWindow.h"

#include "engine/scene/Scene.h"
#include "framework/ui/MainWindow.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/shop/ItemInfoView.h"
#include "monetisation/shop/ShopMgr.h"
#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/chests/ChestWindow.h"
#include "progression/managers/ManagerCardMgr.h"
#include "support/Plant.h"
#include "support/UiFaults.h"

namespace ham::progression_test {
namespace {

constexpr auto kShopButton = "Root/Bottom/Btns/Shop/btnShop";
// One button in ChestWindow does it all: it reveals the next reward, brings up the summary and
// closes the window.
constexpr auto kChestTap = "Root/btnClose";

// The kind is the name of the chest's node, such as "Rare" or "Free".
std::string InChest(const std::string& kind, const std::string& path) {
    return "Root/Scroll/groups/Chest/plane/" + kind + "/BG/" + path;
}

int CardsOwned() {
    return ManagerCardMgr::Instance().CurMgrCardCount();
}

// Goes through the chest's info and not the shop, so no price is paid and the shop need not be
// open.
void OpenChest(ChestRarity kind) {
    ChestMgr::Instance().GetInfo(kind)->OpenChest(true);
}

TEST(ShopWindow, SellsATimeWarpForItsDiamondsAndRefusesWithoutThem) {
    // A warp costs 15, so 20 diamonds buy one, and the 5 left are too few for another or for a
    // Rare chest at 20.
    GameDriver game{AfterTutorial().With("Diamond", 20)};
    const std::string warp = "Root/Scroll/groups/TimeWarp/plane/item/BG/";
    game.Tap<MainWindow>(kShopButton);
    game.Tap<ShopWindow>(warp + "btnBuy");
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Coins(), std::round(Income() * 600));
    EXPECT_EQ(game.Toast(), "Get " + game.Text<ShopWindow>(warp + "txt_bg/txtCount") + " Cash!");
    EXPECT_EQ(game.Text<ShopWindow>("Root/Top/TopPanel/Diamond/Text"), "5");

    for (const std::string& button : {warp + "btnBuy", InChest("Rare", "btnBuy")}) {
        // The earlier toast must be gone first, or its text would pass for the answer to this tap.
        ASSERT_TRUE(game.RunUntil([&] { return game.Toast().empty(); }));
        game.Tap<ShopWindow>(button);
        EXPECT_EQ(game.Toast(), "Not much diamonds");
        EXPECT_EQ(Diamonds(), 5);
    }
}

TEST(ShopWindow, ATimeWarpPaysWhatItShowedThoughTheIncomeHasChangedSince) {
    GameDriver game{AfterTutorial().With("Diamond", 20)};
    game.Tap<MainWindow>(kShopButton);
    // Taken once the shop is open and before the cards raise the income, so it is the sum that the
    // window offered.
    const double shown = Income() * 600;
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    for (ManagerCardInfo* card : cards.GetManagerInfos(ManagerCardType::Office)) {
        card->AddEXP(100);
        card->Assign(1);
    }
    // The incomes must differ by more than the tolerance of 1 below, or a payout at the new income
    // would pass as well.
    ASSERT_GT(Income() * 600, shown + 2);
    game.Tap<ShopWindow>("Root/Scroll/groups/TimeWarp/plane/item/BG/btnBuy");
    EXPECT_NEAR(Coins(), shown, 1);
}

TEST(ShopWindow, GrowsWithItsTableAndScrollsToTheMissionsPage) {
    GameSetup setup = AfterTutorial();
    // A title line, a line of column names, then tab-separated rows. Each row's id is also its
    // description, so the last warp can be told by its "12".
    std::string table = "Many warps\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n";
    for (int id = 1; id <= 12; ++id)
        table += fmt::format("{0}\tDiamond\tTimeWarp\t1\t60\t{0}\n", id);
    // The table is replaced before the driver starts the game with this setup.
    setup.assets["refdata/shop.txt"] = table;
    GameDriver game{setup};
    for (const auto& [mission, group] :
         {std::pair{MissionType::UseTimeAcc, "TimeWarp"}, {MissionType::OpenChest, "Chest"}}) {
        Send::SendMsg(SendType::GoToMissionTarget, mission);
        game.Run(0.5f);
        const Node* title =
            game.Find<ShopWindow>(fmt::format("Root/Scroll/groups/{}/title", group));
        // The view starts 130 units below the top of 1280, and the ribbon is 72 high.
        const float pixelsPerUnit = Screen::Instance().size.y / 1280;
        // The ribbon's middle lies 36 units below the view's top, at 1114 units counted from the
        // bottom. On a screen 1920 pixels high that is 1114 * 1.5 = 1671.
        EXPECT_NEAR(game.PixelOf(title).y, (1280 - 130 - 36) * pixelsPerUnit, 1) << group;
        // Closed between the two missions, so that the next message has to open the shop itself
        // and scroll there.
        game.Tap<ShopWindow>("Root/Top/Btn_closed");
        game.SettleWindows();
    }
    const Node* warps = game.Find<ShopWindow>("Root/Scroll/groups/TimeWarp/plane");
    ASSERT_EQ(warps->ChildCount(), 12);
    EXPECT_EQ(game.Text(warps->Child(11)->Find("BG/bg/txtMul")), "12");

    // This mission has no page in the shop, so the message must leave it closed.
    Send::SendMsg(SendType::GoToMissionTarget, MissionType::EarnCash);
    EXPECT_FALSE(game.IsOpen<ShopWindow>());
}

TEST(ShopWindow, TheLastFreeChestTakesAnAdAndLeavesTheCountdown) {
    GameDriver game{FullyUpgraded()};
    ChestMgr::Instance().SetFreeCount(1);
    game.Tap<MainWindow>(kShopButton);
    // The free chest is paid for with an ad, so one has to be loaded before the button is tapped.
    ASSERT_TRUE(game.RunUntil([] { return MyAdManager::Instance().IsRewardADReady(); }));
    game.SettleWindows();
    EXPECT_THAT(FindUiFaults(game.Find<ShopWindow>()), IsEmpty());
    EXPECT_EQ(game.Text<ShopWindow>(InChest("Free", "btnBuy/layout/Text")), "Free[1/5]");
    game.Tap<ShopWindow>(InChest("Free", "btnBuy"));
    // Gives the ad time to end; the chest then waits behind btnOpen.
    game.Run(1);
    game.Tap<ShopWindow>(InChest("Free", "btnOpen"));
    EXPECT_TRUE(game.IsOpen<ChestWindow>());

    WindowMgr::CloseWindow<ChestWindow>();
    const std::string before = game.Text<ShopWindow>(InChest("Free", "TimeLock/txtTime"));
    game.Run(2);
    // Compared as text, which orders times of equal width as their values do.
    EXPECT_LT(game.Text<ShopWindow>(InChest("Free", "TimeLock/txtTime")), before);
    EXPECT_FALSE(game.CanTap(game.Find<ShopWindow>(InChest("Free", "btnBuy"))));

    // The countdown ends in the next day's allowance.
    game.WallClock().now = std::chrono::sys_days{std::chrono::year{2024} / 1 / 15} - 2s;
    // The clock stands two seconds before midnight UTC. After one second the old day's 0 still
    // holds; the next two seconds cross into the new day and its five chests.
    game.Run(1);
    EXPECT_EQ(game.Text<ShopWindow>(InChest("Free", "btnBuy/layout/Text")), "Free[0/5]");
    game.Run(2);
    EXPECT_EQ(game.Text<ShopWindow>(InChest("Free", "btnBuy/layout/Text")), "Free[5/5]");
    EXPECT_TRUE(game.CanTap(game.Find<ShopWindow>(InChest("Free", "btnBuy"))));
}

TEST(ShopWindow, TheItemPopupShowsHowNearThePriceIsAndSellsALockedItem) {
    GameDriver game{AfterTutorial().With("Diamond", 12)};
    Node* popup = Scene::Instance().Instantiate("ui/Prefab/ItemInfo", game.Find<MainWindow>());
    ItemInfoView view{popup};
    view.SetData(*ShopMgr::Instance().GetItemInfo(2));
    EXPECT_EQ(game.Text(popup->Find("txtProgress")), "12/40");
    EXPECT_FALSE(popup->Find("btnUnlock")->IsActive());

    // A reference to the manager's own item, so the refresh changes what the shop holds. The popup
    // shows the change only once SetData is called again.
    ShopItemInfo& item = *ShopMgr::Instance().GetItemInfo(2);
    item.Refresh();
    view.SetData(item);
    game.Run(0.5f);
    game.Tap(popup->Find("btnUnlock"));
    // 12 diamonds do not cover the price of 40, so the tap leaves the popup open.
    EXPECT_TRUE(popup->IsActive());
    // One more than the price, so the remainder of 1 shows that exactly 40 were taken.
    CurrencyMgr::Instance().SetDiamond(41);
    game.Tap(popup->Find("btnUnlock"));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Diamonds(), 1);
}

TEST(ChestWindow, ABoughtChestPaysOneRewardForEachTapThenSumsUpAndCloses) {
    GameDriver game{AfterTutorial().With("Diamond", 25)};
    game.Tap<MainWindow>(kShopButton);
    game.Tap<ShopWindow>(InChest("Rare", "btnBuy"));
    EXPECT_EQ(Diamonds(), 5);
    game.Tap<ShopWindow>(InChest("Rare", "btnOpen"));
    const auto rewards = ChestMgr::Instance().OpenedRewards();
    // Three cards, then the cash, which comes last.
    ASSERT_EQ(rewards.size(), 4u);

    for (int card = 0; card < 3; ++card) {
        game.Tap<ChestWindow>(kChestTap);
        game.Tap<ChestWindow>(kChestTap);  // too soon
        // The first tap only starts the reveal: the card is paid when it ends, and the second tap
        // neither hurries it nor skips to the next.
        EXPECT_EQ(CardsOwned(), card);
        game.Run(2);
        EXPECT_EQ(CardsOwned(), card + 1);
        EXPECT_EQ(game.Text<ChestWindow>("Root/Info/item/Lv/txtLv"),
                  "Lv " + ToText(rewards[card].Card()->Lv()));
        // The tip counts the rewards still to come: 3 after the first of four, 1 after the third.
        EXPECT_EQ(game.Text<ChestWindow>("Root/imgIcon/tip/Text"), ToText(3 - card));
        EXPECT_THAT(FindUiFaults(game.Find<ChestWindow>()), IsEmpty());
    }
    // Read just before the tap, so that what was earned earlier does not count as part of the
    // reward.
    const double coins = Coins();
    game.Tap<ChestWindow>(kChestTap);
    game.Run(0.6f);
    // The cash is 300 seconds of income, checked to within a tenth of it.
    EXPECT_NEAR(Coins() - coins, Income() * 300, Income() * 30);

    game.Tap<ChestWindow>(kChestTap);
    game.Run(1);
    // With every reward revealed, the next tap brings up the summary. IsActiveInScene also
    // requires the parents of the entry to be shown.
    EXPECT_TRUE(game.Find<ChestWindow>("Root/panel")->Child(4)->IsActiveInScene());
    EXPECT_THAT(FindUiFaults(game.Find<ChestWindow>()), IsEmpty());
    game.Tap<ChestWindow>(kChestTap);
    game.SettleWindows();
    // The chest has been used up, so its buy button is back and nothing covers it, though 5
    // diamonds would not pay for another.
    EXPECT_TRUE(game.CanTap(game.Find<ShopWindow>(InChest("Rare", "btnBuy"))));
}

TEST(ChestWindow, ALoneRewardNeedsNoSummary) {
    GameDriver game{AfterTutorial()};
    OpenChest(ChestRarity::FreeMgr);
    game.Tap<ChestWindow>(kChestTap);
    game.Run(2);
    // After a single reward the second tap closes the window at once, where a larger chest would
    // show its summary.
    game.Tap<ChestWindow>(kChestTap);
    EXPECT_FALSE(game.IsOpen<ChestWindow>());
    EXPECT_EQ(CardsOwned(), 1);
}

TEST(ChestWindow, ClosedInTheMiddleOfARevealItPaysEverythingOnce) {
    GameDriver game{AfterTutorial()};
    OpenChest(ChestRarity::Rare);
    game.Tap<ChestWindow>(kChestTap);
    WindowMgr::CloseWindow<ChestWindow>();
    // One reveal had begun and three rewards were untouched; closing pays them all without
    // waiting.
    EXPECT_EQ(CardsOwned(), 3);
    EXPECT_EQ(Coins(), std::round(Income() * 300));
    // Time for the interrupted reveal to run out, and then a save: neither may pay the cash a
    // second time.
    game.Run(1);
    Send::SendMsg(SendType::SaveData);
    EXPECT_EQ(Coins(), std::round(Income() * 300));

    // The next chest must start from its own first reward: the tip shows 2 left of three, with
    // nothing kept from the Rare chest.
    OpenChest(ChestRarity::Free);
    game.Tap<ChestWindow>(kChestTap);
    EXPECT_EQ(game.Text<ChestWindow>("Root/imgIcon/tip/Text"), "2");
}

TEST(ChestWindow, AChestOpenedWhenTheRunEndsIsPaidInFull) {
    const std::pair<const char*, std::function<void(GameDriver&)>> ends[] = {
        {"crash", [](GameDriver& game) { game.CrashAndRestart(); }},
        {"killed in the background", [](GameDriver& game) { game.PauseAndKill(); }},
        {"quit", [](GameDriver& game) { game.RestartAfter(); }},
        {"killed in front",
         [](GameDriver& game) {
             // A kill gives the game no chance to save, so the opened chest must have reached the
             // disk before. The assertion returns from this lambda alone, not from the test.
             ASSERT_TRUE(game.AwaitDisk());
             game.KillAndRestart();
         }},
    };
    for (const auto& [name, end] : ends) {
        // None, some and all of the rewards revealed. Even after four the window is still open, as
        // its summary has not been closed.
        for (const int revealed : {0, 2, 4}) {
            SCOPED_TRACE(fmt::format("{} after {} reveals", name, revealed));
            // Starts with one Rare chest in hand, so btnOpen is there without a purchase.
            GameDriver game{AfterTutorial().With("CHEST_COUNT_KEY_2", 1)};
            game.Tap<MainWindow>(kShopButton);
            game.Tap<ShopWindow>(InChest("Rare", "btnOpen"));
            // The last reward is the cash. Its amount is noted before the end, to be compared with
            // what the restarted game holds.
            const double cash = ChestMgr::Instance().OpenedRewards().back().RewardCount();
            for (int tap = 0; tap < revealed; ++tap) {
                game.Tap<ChestWindow>(kChestTap);
                game.Run(2);
            }

            end(game);
            // The first pass looks at the start after the end, the second at one more restart,
            // which would show a chest paid again.
            for (int start = 0; start < 2; ++start) {
                EXPECT_EQ(ChestMgr::Instance().GetInfo(ChestRarity::Rare)->ChestCount(), 0);
                EXPECT_EQ(CopiesOwned(), 18);
                EXPECT_EQ(Coins(), std::round(cash));
                game.RestartAfter();
            }
        }
    }
}

}  // namespace
}  // namespace ham::progression_test

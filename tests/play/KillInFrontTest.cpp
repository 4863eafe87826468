#include <gmock/gmock.h>

#include "base/LocalSave.h"
#include "engine/core/Prefs.h"
#include "framework/core/Launch.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/MainWindow.h"
#include "monetisation/ads/InterADWindow.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "monetisation/boosts/DoubleRVWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "monetisation/shop/ShopWindow.h"
#include "monetisation/store/MyIAPManager.h"
#include "monetisation/store/NoAdPlusWindow.h"
#include "monetisation/store/NoAdWindow.h"
#include "play/Payments.h"
#include "progression/Fixtures.h"
#include "progression/Holdings.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/daily/SignWindow.h"
#include "progression/missions/MissionMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/offline/OfflineWindow.h"
#include "progression/orders/OrderMgr.h"
#include "support/BackRooms.h"
#include "support/Goals.h"
#include "support/GreedyPlayer.h"
#include "support/TutorialPlayer.h"
#include "support/Wares.h"
#include "world/office/OfficeMgr.h"
#include "world/upgrade/MachineUpgradeWindow.h"

// The game killed while it is in front, as by a flat battery or the system.
namespace ham::progression_test {
namespace {

/// The longest stretch of play that a kill may cost.
constexpr double kSaveInterval = 20;

/// The state of the current world when it was last saved, and when that was.
struct LastSave : Tracked {
    explicit LastSave(GameDriver& game) {
        Send::RegisterMsg(SendType::SaveData, this, [this, &game] {
            levels.clear();
            for (const Ware& ware : ListWares()) levels.push_back(ware.level);
            coins = game.Coins();
            at = game.SecondsPlayed();
        });
    }

    std::vector<int> levels;
    double coins = 0;
    double at = 0;
};

TEST(KillInFront, CostsAFreshStartNoMoreThanItsLastTwentySecondsOfPlay) {
    GameDriver game;
    const LastSave saved{game};
    ASSERT_TRUE(TutorialPlayer{game}.Play());
    GreedyPlayer{game}.Play(180);
    ASSERT_GT(saved.at, 0);
    EXPECT_LE(game.SecondsPlayed() - saved.at, kSaveInterval + 1);

    ASSERT_TRUE(game.AwaitDisk());
    game.KillAndRestart();
    EXPECT_FALSE(TutorialMgr::Instance().InBaseTutorial());
    std::vector<int> loaded;
    for (const Ware& ware : ListWares()) loaded.push_back(ware.level);
    EXPECT_EQ(loaded, saved.levels);
    EXPECT_EQ(game.Coins(), saved.coins);
}

constexpr auto kAdButton = "Root/bg/Btn_ADS";

/// Plays on until an ad has paid what `paid` looks for.
void AwaitReward(GameDriver& game, const std::function<bool()>& paid) {
    if (!game.RunUntil(paid, 10)) ReportFailure("The ad never paid");
}

/// Buys one level of the sale price with the last coins, and offers the next one for an ad.
void AwaitFreeUpgrade(GameDriver& game) {
    const OfficeData& price = *OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice);
    CurrencyMgr::Instance().AddCoin(std::ceil(price.GetCost()));
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
    game.SettleWindows();
    game.Run(2);
    const auto rows = game.Find<MachineUpgradeWindow>("Root/BG/Box_Upgrade/list")->Children();
    const Node* row = *std::ranges::find_if(
        rows, [](const Node* each) { return each->IsActive() && each->Find("Btn_upgrade"); });
    game.Tap(row->Find("Btn_upgrade"));
    game.Run(1.2f);
    const int level = price.Level();
    game.Tap(row->Find("Btn_free"));
    AwaitReward(game, [&] { return price.Level() > level; });
}

// Each case ends with the frame in which it paid; the kill comes once the disk has what that
// frame saved, a moment later in real time.
TEST(KillInFront, StraightAfterAPaymentKeepsIt) {
    const struct {
        const char* payment;
        GameSetup setup;
        std::function<void(GameDriver&)> pay;
    } cases[] = {
        {"a purchase", AfterTutorial(),
         [](GameDriver& game) {
             MyIAPManager::Instance().Purchase("velmoradiap3");
             game.Step();
         }},
        {"a purchase outside the wallet", AfterTutorial(),
         [](GameDriver& game) {
             MyIAPManager::Instance().Purchase("velmoradadticket1");
             game.Step();
         }},
        {"an offline reward", AfterTutorial(),
         [](GameDriver& game) {
             game.RestartAfter(5h);
             game.Tap<OfflineWindow>("Root/bg/bg01/Btn_OK");
         }},
        {"an order", AfterTutorial(),
         [](GameDriver& game) {
             Order().AcceptOrder();
             Send::SendMsg(SendType::AddOrder, Order().Target());
             Order().GetReward();
             game.Step();
         }},
        {"a mission", AfterTutorial(),
         [](GameDriver& game) {
             ReachMission(0);
             game.Tap<MainWindow>(kTopMission + "panel/1/btn");
         }},
        {"a set of missions", AfterTutorial(),
         [](GameDriver& game) {
             ClaimAllMissions(game);
             MissionMgr::Instance().CurMissionAllComplete(1);
             game.Step();
         }},
        {"a day's gift", AfterTutorial().With("SignInDay", 1).With("LastSignedTime", ""),
         [](GameDriver& game) { game.Tap<SignWindow>("Root/bg/Btn_Sign"); }},
        {"a chest", AfterTutorial().With("CHEST_COUNT_KEY_2", 1),
         [](GameDriver& game) {
             game.Tap<MainWindow>("Root/Bottom/Btns/Shop/btnShop");
             game.Tap<ShopWindow>("Root/Scroll/groups/Chest/plane/Rare/BG/btnOpen");
             WindowMgr::CloseGroupWindow(0);
             game.Step();
         }},
        {"a bought chest", AfterTutorial().With("Diamond", 100),
         [](GameDriver& game) {
             game.Tap<MainWindow>(kShopButton);
             game.Tap<ShopWindow>("Root/Scroll/groups/Chest/plane/Rare/BG/btnBuy");
         }},
        {"a world", AfterTutorial().With("Gold_1", "200000"),
         [](GameDriver& game) {
             WorldMgr::Instance().GetWorldInfos().at(1).Unlock();
             game.Step();
         }},
        {"a time warp", AfterTutorial().With("Diamond", 1000),
         [](GameDriver& game) {
             game.Tap<MainWindow>(kShopButton);
             game.Tap<ShopWindow>("Root/Scroll/groups/TimeWarp/plane/item/BG/btnBuy");
         }},
        {"the aircraft", AfterTutorial(),
         [](GameDriver& game) {
             game.PressKey('f');
             const Node* aircraft = game.Find<MainWindow>("Root/Top/TopLayout/AD_Up/Aircraft");
             ASSERT_TRUE(game.RunUntil([&] { return aircraft->IsActiveInScene(); }, 5));
             game.Step();
             game.Tap(aircraft);
             game.Run(0.5f);
             const double coins = Coins();
             game.Tap<FlyRewardWindow>(kAdButton);
             AwaitReward(game, [&] { return Coins() > coins + Income() * 100; });
         }},
        {"double income", AfterTutorial().With("DoubleRvCount", DoubleRVMgr::MaxCount - 1),
         [](GameDriver& game) {
             game.Tap<MainWindow>("Root/Bottom/btnDoubleRV");
             const int diamonds = Diamonds();
             game.Tap<DoubleRVWindow>(kAdButton);
             AwaitReward(game, [&] { return Diamonds() > diamonds; });
         }},
        {"a free upgrade", AfterTutorial(), AwaitFreeUpgrade},
        {"the ad break", AfterTutorial(),
         [](GameDriver& game) {
             const int diamonds = Diamonds();
             WindowMgr::OpenWindow<InterADWindow>();
             AwaitReward(game, [&] { return Diamonds() > diamonds; });
         }},
        {"a free chest", AfterTutorial(),
         [](GameDriver& game) {
             game.Tap<MainWindow>(kShopButton);
             ASSERT_TRUE(game.RunUntil([] { return MyAdManager::Instance().IsRewardADReady(); }));
             game.Tap<ShopWindow>("Root/Scroll/groups/Chest/plane/Free/BG/btnBuy");
             AwaitReward(game, [] {
                 return ChestMgr::Instance().GetInfo(ChestRarity::Free)->ChestCount() > 0;
             });
         }},
    };
    for (const auto& [payment, setup, pay] : cases) {
        SCOPED_TRACE(payment);
        GameDriver game{setup};
        const Holdings before;
        pay(game);
        const Holdings paid;
        ASSERT_NE(paid, before);

        EXPECT_TRUE(game.AwaitDisk());
        game.KillAndRestart();
        EXPECT_EQ(Holdings{}, paid);
    }
}

// Every payment of the game, through the same doors as the crash table: a kill once the frame
// that paid has reached the disk leaves what a quit at that moment leaves, hidden chest rewards
// paid at the start as owed.
TEST(KillInFront, StraightAfterEveryPaymentOfTheGameKeepsIt) {
    for (const Payment& payment : kPayments) {
        SCOPED_TRACE(payment.name);
        const auto payThen = [&](const std::function<void(GameDriver&)>& end) {
            GameDriver game{payment.setup};
            payment.prepare(game);
            const Holdings before;
            payment.pay(game);
            game.Step();
            end(game);
            const Holdings after;
            EXPECT_NE(after, before);
            return after;
        };
        const Holdings quit = payThen([](GameDriver& game) { game.RestartAfter(); });
        const Holdings killed = payThen([](GameDriver& game) {
            EXPECT_TRUE(game.AwaitDisk());
            game.KillAndRestart();
        });
        EXPECT_EQ(killed, quit);
    }
}

/// The buy button of a product in the shop, with all that the shop hides on show: that of the
/// group's single offer, or of the nth entry of its list.
const Node* InShop(GameDriver& game, const std::string& group, std::optional<int> nth = {}) {
    OpenWholeShop(game);
    const Node* entry = game.Find<ShopWindow>("Root/Scroll/groups/" + group);
    if (nth) entry = entry->Find("plane")->Children()[*nth];
    const Node* button = entry->Find("BG/btnBuy");
    ScrollTo(game, button);
    return button;
}

template <class Window>
const Node* InWindow(GameDriver& game, std::string_view button) {
    WindowMgr::OpenWindow<Window>();
    game.SettleWindows();
    return game.Find<Window>(button);
}

// A store takes the report of a purchase as the receipt of its goods, and the process may end at
// any moment after it: here the process ends in a listener of the report, and nothing that the
// rest of the frame saves reaches the disk.
TEST(KillInFront, AsAPurchaseIsReportedKeepsIt) {
    const struct {
        const char* product;
        std::function<const Node*(GameDriver&)> buyButton;
    } cases[] = {
        {"a diamond pack", [](GameDriver& game) { return InShop(game, "Diamond", 2); }},
        {"a ticket pack", [](GameDriver& game) { return InShop(game, "Ticket", 0); }},
        {"the offline manager", [](GameDriver& game) { return InShop(game, "OfflineManager"); }},
        {"the marketing expert", [](GameDriver& game) { return InShop(game, "MarketingExpert"); }},
        {"a week without ads",
         [](GameDriver& game) { return InWindow<NoAdWindow>(game, "Root/Box/box/Long/Btn"); }},
        {"no ads for good",
         [](GameDriver& game) { return InWindow<NoAdPlusWindow>(game, "Root/Box/Btn"); }},
    };
    for (const auto& [product, buyButton] : cases) {
        SCOPED_TRACE(product);
        GameDriver game{AfterTutorial()};
        const Node* buy = buyButton(game);
        ASSERT_TRUE(game.AwaitSettled(buy));
        const Holdings before;

        struct Ending : Tracked {
            std::optional<Holdings> reported;
        } ending;
        Send::RegisterMsg(SendType::PurchaseSuccess, &ending, [&ending] {
            ending.reported.emplace();
            Prefs::Instance().Abandon();
        });
        game.Tap(buy);
        ASSERT_TRUE(ending.reported);
        ASSERT_NE(*ending.reported, before);

        game.KillAndRestart();
        EXPECT_EQ(Holdings{}, *ending.reported);
    }
}

TEST(KillInFront, ASaveInPlayPaysNothingAndMovesNoClock) {
    GameDriver game{AfterTutorial()};
    Order().AcceptOrder();
    game.Run(30);
    game.RestartAfter(5h);
    ASSERT_TRUE(game.IsOpen<OfflineWindow>());
    const Holdings held;
    const int64_t seen = OfflineMgr::Instance().OfflineDate();
    const int countdown = Order().RemainTime();
    const std::string away = game.Text<OfflineWindow>("Root/bg/Time/Text");

    BusSpy spy{SendType::FocusOff, SendType::FocusOn, SendType::SaveData, SendType::ShowFlyCoin};
    Launch::SaveInPlay();
    EXPECT_THAT(spy.Take(), ElementsAre(Pair(SendType::SaveData, 0)));
    EXPECT_EQ(Holdings{}, held);
    EXPECT_EQ(LocalSave::GetStamp("OfflineDate"), seen);

    // The next run finds the offer, the countdown and the time away as they stood.
    ASSERT_TRUE(game.AwaitDisk());
    game.KillAndRestart();
    EXPECT_TRUE(game.IsOpen<OfflineWindow>());
    EXPECT_EQ(Holdings{}, held);
    EXPECT_EQ(game.Text<OfflineWindow>("Root/bg/Time/Text"), away);
    EXPECT_NEAR(Order().RemainTime(), countdown, 1);
}

}  // namespace
}  // namespace ham::progression_test

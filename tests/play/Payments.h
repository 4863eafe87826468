/*
 * Lists the ways the game gives the player something or takes a price, as a table that tests loop
 * over. A row holds a saved state to start from, a step that brings the game to the brink of the
 * payment, and the payment itself. The kill test plays each row twice in new games, taking the
 * holdings between the two steps and again after the end, so whatever must not count as the
 * payment belongs in the first step. The helpers above the table reach the current order, a
 * research, the shop and the ad route for the rows' lambdas.
 */
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "monetisation/ads/InterADWindow.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "monetisation/boosts/DoubleRVWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "monetisation/shop/ShopWindow.h"
#include "monetisation/store/MyIAPManager.h"
#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/daily/SignWindow.h"
#include "progression/missions/MissionMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/offline/OfflineWindow.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderWindow.h"
#include "progression/research/ResearchMgr.h"
#include "support/Goals.h"
#include "support/Wares.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/office/OfficeMgr.h"

// Every payment of the game, as the crash and kill tests make them.
namespace ham::progression_test {

// Looks the order up anew on each call, so no reference is carried over a restart or a change of
// offer. There must be a current order, since the result is dereferenced unchecked.
inline OrderInfo& Order() {
    return *OrderMgr::Instance().CurOrderInfo();
}
// The first argument is fixed at 1, so the index, 101 in the rows here, is always looked up in
// that one set. The research must exist, as the result is dereferenced unchecked.
inline ResearchInfo& Study(int index) {
    return *ResearchMgr::Instance().GetInfo(1, index);
}

// Works on its own copy of the start and can wrap a chain of `With` calls. A row makes one ad
// payment, so three tickets leave some over. With a ticket there is no ad to wait for, which lets
// the kill test look for the reward after a single frame.
inline GameSetup WithTickets(GameSetup setup) {
    return setup.With("AD_TICKET_COUNT_KEY", 3);
}

/// A reward for an ad, paid for with a ticket, as the rows' free upgrade and the windows that have
/// no control here ask for it.
inline void ForAd(AdType type, std::function<void()> reward) {
    // The reward is handed over for the ad manager to run. The rows pass lambdas that capture
    // nothing, so none of them can refer to a local that has gone by then.
    MyAdManager::Instance().ShowRewardAD(type, std::move(reward));
}

constexpr auto kShopButton = "Root/Bottom/Btns/Shop/btnShop";
// A std::string rather than a literal, so that rows can append to it with `+`: with
// "Rare/BG/btnBuy" it gives "Root/Scroll/groups/Chest/plane/Rare/BG/btnBuy".
inline const std::string kChests = "Root/Scroll/groups/Chest/plane/";

/// One way the game pays the player or takes a price.
struct Payment {
    // Names the row in the trace of a failing test, so it should be unique within the table.
    const char* name;
    // Must hold enough coins, diamonds or tickets for both steps, as a research that is started
    // with coins and then skipped with diamonds shows.
    GameSetup setup;
    /// Brings the game to the moment before the payment.
    std::function<void(GameDriver&)> prepare;
    // Must change the holdings by the end of the frame that the kill test steps after it, or that
    // test fails. That frame is the caller's to step, so rows do not step one here.
    std::function<void(GameDriver&)> pay;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Payment`. It prints the name, where the default would dump the bytes of the struct.
inline void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

// The first step of rows whose payment can be made straight from their saved start.
inline void Nothing(GameDriver&) {}

// Starts from the main window, and returns only once the shop has settled, so that a row's payment
// can tap a button in it at once.
inline void OpenShop(GameDriver& game) {
    game.Tap<MainWindow>(kShopButton);
    game.SettleWindows();
    // Past the start's record of the day, a second in, which a crash before it would undo.
    game.Run(1);
}

/// Every payment of the game, each with a start that can afford it.
inline const Payment kPayments[] = {
    {"an upgrade", AfterTutorial().With("Gold_1", "100000"), Nothing,
     [](GameDriver&) {
         // False here, where the start's coins pay for the level; the free upgrade below passes
         // true, as its price is the ticket.
         OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice)->TryUpgrade(false);
     }},
    {"a free upgrade", WithTickets(AfterTutorial()), Nothing,
     [](GameDriver&) {
         // The upgrade happens inside the reward, so the level is gained only if the ad manager
         // grants it.
         ForAd(AdType::FreeUpgrade,
               [] { OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice)->TryUpgrade(true); });
     }},
    {"a world", AfterTutorial().With("Gold_1", "250000"), Nothing,
     [](GameDriver&) { WorldMgr::Instance().GetWorldInfos().at(1).Unlock(); }},
    {"the supply barn", AfterTutorial().With("Gold_1", "250000"), Nothing,
     [](GameDriver&) { AutoAreaMgr::Instance().GetInfo(1)->Unlock(); }},
    {"a research", AfterTutorial().With("Gold_1", "100000"), Nothing,
     [](GameDriver&) { Study(101).StartResearch(); }},
    {"a research finished at once", AfterTutorial().With("Gold_1", "100000").With("Diamond", 500),
     [](GameDriver&) { Study(101).StartResearch(); }, [](GameDriver&) { Study(101).Skip(); }},
    {"a research sped up", WithTickets(AfterTutorial().With("Gold_1", "100000")),
     [](GameDriver&) { Study(101).StartResearch(); },
     [](GameDriver&) { ForAd(AdType::ResearchReduceTime, [] { Study(101).ReduceTime(); }); }},
    {"a manager position", AfterTutorial().With("Diamond", 100), Nothing,
     [](GameDriver&) { ManagerCardMgr::Instance().GetWorldGroup(1)->AddPos(); }},
    {"a rare chest bought", AfterTutorial().With("Diamond", 100), OpenShop,
     [](GameDriver& game) { game.Tap<ShopWindow>(kChests + "Rare/BG/btnBuy"); }},
    {"a free chest", WithTickets(AfterTutorial()), OpenShop,
     [](GameDriver& game) { game.Tap<ShopWindow>(kChests + "Free/BG/btnBuy"); }},
    {"a chest opened", AfterTutorial().With("CHEST_COUNT_KEY_2", 1), OpenShop,
     [](GameDriver& game) { game.Tap<ShopWindow>(kChests + "Rare/BG/btnOpen"); }},
    {"the free manager chest", AfterTutorial().With("MGR_TUTORIAL_KEY", 1), Nothing,
     [](GameDriver&) { ChestMgr::Instance().OpenFreeMgrChest(); }},
    {"a time warp", AfterTutorial().With("Diamond", 1000), OpenShop,
     [](GameDriver& game) {
         // Written out in full because `kChests` leads into the chest group, and this button is in
         // another.
         game.Tap<ShopWindow>("Root/Scroll/groups/TimeWarp/plane/item/BG/btnBuy");
     }},
    {"an order", AfterTutorial(),
     [](GameDriver& game) {
         // The order has to be accepted before progress is reported for it.
         Order().AcceptOrder();
         // Reports the whole target in one message, which completes the order without running the
         // plant for it.
         Send::SendMsg(SendType::AddOrder, Order().Target());
         game.Tap<MainWindow>("Root/Bottom/Order");
         // The reward button is tapped in the payment step, so its window must have finished
         // opening by then.
         game.SettleWindows();
     },
     [](GameDriver& game) { game.Tap<OrderWindow>("Root/bg/DoOrder/Btn_Reward"); }},
    {"another offer", AfterTutorial().With("Diamond", 10).With("{0}_ORDER_TIMES_1", 1), Nothing,
     [](GameDriver&) { Order().DiamondRandom(); }},
    {"more time for an order", WithTickets(AfterTutorial()),
     [](GameDriver& game) {
         // Accepted before the 200 are ticked off, so that the minute is added to an order already
         // under way.
         Order().AcceptOrder();
         Tick(game, 200);
     },
     [](GameDriver&) { ForAd(AdType::CompleteOrder, [] { Order().AddMinute(); }); }},
    {"a mission", AfterTutorial(), [](GameDriver&) { ReachMission(0); },
     [](GameDriver& game) { game.Tap<MainWindow>(kTopMission + "panel/1/btn"); }},
    {"a set of missions", AfterTutorial(), ClaimAllMissions,
     [](GameDriver&) { MissionMgr::Instance().CurMissionAllComplete(1); }},
    {"a day's gift", AfterTutorial().With("SignInDay", 1).With("LastSignedTime", ""), Nothing,
     [](GameDriver& game) { game.Tap<SignWindow>("Root/bg/Btn_Sign"); }},
    {"a day's gift doubled", WithTickets(AfterTutorial().With("LastSignedTime", "")), Nothing,
     [](GameDriver& game) { game.Tap<SignWindow>("Root/bg/Btn_ADS"); }},
    {"the offline income", AfterTutorial(), [](GameDriver& game) { game.RestartAfter(5h); },
     [](GameDriver& game) { game.Tap<OfflineWindow>("Root/bg/bg01/Btn_OK"); }},
    {"the offline income doubled", WithTickets(AfterTutorial()),
     [](GameDriver& game) { game.RestartAfter(5h); },
     [](GameDriver& game) { game.Tap<OfflineWindow>("Root/bg/bg01/Btn_ADS"); }},
    {"the aircraft's reward", WithTickets(AfterTutorial()),
     [](GameDriver& game) {
         // The key brings on the aircraft. The window is then opened directly, with no need to
         // wait for the aircraft to come into view and tap it.
         game.PressKey('f');
         FlyRewardWindow::Instance().OpenWindow();
         game.SettleWindows();
     },
     [](GameDriver& game) { game.Tap<FlyRewardWindow>("Root/bg/Btn_ADS"); }},
    {"double income", WithTickets(AfterTutorial().With("DoubleRvCount", 4)),
     [](GameDriver& game) {
         // Opened without going through the main window's button; only the tap on the ad button
         // belongs to the payment.
         WindowMgr::OpenWindow<DoubleRVWindow>();
         game.SettleWindows();
     },
     [](GameDriver& game) { game.Tap<DoubleRVWindow>("Root/bg/Btn_ADS"); }},
    {"the ad break", AfterTutorial(),
     [](GameDriver& game) {
         // Unlike the other rows that tap an ad button, this one starts without the three tickets.
         WindowMgr::OpenWindow<InterADWindow>();
         game.SettleWindows();
     },
     [](GameDriver& game) { game.Tap<InterADWindow>("Root/bg/Btn_ADS"); }},
    {"diamonds bought", AfterTutorial(), Nothing,
     [](GameDriver&) { MyIAPManager::Instance().Purchase("velmoradiap3"); }},
    {"tickets bought", AfterTutorial(), Nothing,
     [](GameDriver&) { MyIAPManager::Instance().Purchase("velmoradadticket1"); }},
    {"a week without ads bought", AfterTutorial(), Nothing,
     [](GameDriver&) { MyIAPManager::Instance().Purchase("velmoradnoads7"); }},
    {"no ads for good bought", AfterTutorial(), Nothing,
     [](GameDriver&) { MyIAPManager::Instance().Purchase("velmoradremoveadsplus"); }},
    {"the offline manager bought", AfterTutorial(), Nothing,
     [](GameDriver&) { MyIAPManager::Instance().Purchase("velmoradofflinemanager"); }},
    {"the marketing expert bought", AfterTutorial(), Nothing,
     [](GameDriver&) { MyIAPManager::Instance().Purchase("velmoradmarketingexpert"); }},
};

}  // namespace ham::progression_test

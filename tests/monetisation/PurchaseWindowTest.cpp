/*
 * Buys each product through the shop, the ad-free offers and the waiting window, as a player's
 * taps would, and checks what is granted at once and what a restart still finds. A purchase is a
 * tap on a buy button followed by AcceptSuccess, which reads the waiting window and dismisses it.
 * The windows report on singletons such as CurrencyMgr, NoAdsMgr and OfflineMgr, so a GameDriver
 * has to exist before a window is opened or a manager asked. RestartAfter then separates what was
 * saved from what was merely in memory.
 */
#include <gmock/gmock.h>

#include "framework/core/CurrencyMgr.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/shop/ShopWindow.h"
#include "monetisation/store/IAPWaitWindow.h"
#include "monetisation/store/MyIAPManager.h"
#include "monetisation/store/NoAdPlusWindow.h"
#include "monetisation/store/NoAdWindow.h"
#include "progression/offline/OfflineMgr.h"
#include "support/BackRooms.h"
#include "support/BusSpy.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

// One button with two labels: "Close" while no outcome is known, "OK" once there is one.
constexpr auto kOk = "BG/btnClose";

// The path goes on below the scroll's groups, so "Diamond/plane" reaches the packs and "Diamond"
// the whole section. The shop must be open.
Node* Group(const GameDriver& game, const std::string& path) {
    return game.Find<ShopWindow>("Root/Scroll/groups/" + path);
}

// Half a second lets the outcome reach the window before its text is read. The second after the
// tap gives it time to go, so that the next tap meets the screen behind it.
void AcceptSuccess(GameDriver& game) {
    game.Run(0.5f);
    EXPECT_EQ(game.Text<IAPWaitWindow>("BG/txtDesc"), "Purchase Success");
    EXPECT_EQ(game.Text<IAPWaitWindow>("BG/btnClose/Text"), "OK");
    game.Tap<IAPWaitWindow>(kOk);
    game.Run(1);
}

// The entry may lie outside the visible part of the scroll, so its button is brought into view
// before the tap.
void BuyInShop(GameDriver& game, const Node* entry) {
    ScrollTo(game, entry->Find("BG/btnBuy"));
    game.Tap(entry->Find("BG/btnBuy"));
    AcceptSuccess(game);
}

/// Opens the permanent offer, refuses it, and tells whether the temporary ones follow.
bool RefuseNoAds(GameDriver& game) {
    WindowMgr::OpenWindow<NoAdPlusWindow>();
    game.Tap<NoAdPlusWindow>("Root/Box/Btn_closed");
    // The temporary offers come after the refusal, not within the tap, so they get a second to
    // appear.
    game.Run(1);
    return game.IsOpen<NoAdWindow>();
}

TEST(Purchases, TheShopHidesAllThatIsSoldForMoney) {
    GameDriver game{AfterTutorial()};
    WindowMgr::OpenWindow<ShopWindow>();
    game.Run(1);
    // These sections stay hidden when the shop is opened plainly; the next test needs
    // OpenWholeShop to reach them.
    for (const char* name : {"MarketingExpert", "OfflineManager", "Diamond", "Ticket"}) {
        EXPECT_FALSE(Group(game, name)->IsActive()) << name;
    }
}

TEST(Purchases, EachProductOfTheShopGrantsItsRewardForGood) {
    GameDriver game{AfterTutorial()};
    CurrencyMgr::Instance().SetDiamond(0);
    OpenWholeShop(game);
    EXPECT_THAT(FindUiFaults(game.Find<ShopWindow>()), IsEmpty());

    // These two are bought once: the Activated mark takes the place of the buy button.
    for (const char* name : {"MarketingExpert", "OfflineManager"}) {
        const Node* offer = Group(game, name);
        EXPECT_FALSE(offer->Find("BG/Activated")->IsActive()) << name;
        BuyInShop(game, offer);
        EXPECT_TRUE(offer->Find("BG/Activated")->IsActive()) << name;
        EXPECT_FALSE(offer->Find("BG/btnBuy")->IsActive()) << name;
    }

    std::vector<int> diamonds;
    for (const Node* pack : Group(game, "Diamond/plane")->Children()) {
        const int before = CurrencyMgr::Instance().Diamond();
        // A new spy for each pack hears that purchase alone, so a size of 1 means one flight of
        // diamonds per pack.
        BusSpy spy{SendType::ShowFlyCoin};
        BuyInShop(game, pack);
        diamonds.push_back(CurrencyMgr::Instance().Diamond() - before);
        EXPECT_EQ(spy.Take().size(), 1u);
    }
    EXPECT_THAT(diamonds, testing::ElementsAre(100, 260, 650, 1200, 4000, 10000));

    // The label shows the running total, so 10, 35 and 95 stand for packs of 10, 25 and 60
    // tickets.
    std::vector<std::string> tickets;
    for (const Node* pack : Group(game, "Ticket/plane")->Children()) {
        BuyInShop(game, pack);
        tickets.push_back(game.Text(Group(game, "Ticket/Count/txtCount")));
    }
    EXPECT_THAT(tickets,
                testing::ElementsAre("Number of ad tickets: 10", "Number of ad tickets: 35",
                                     "Number of ad tickets: 95"));

    game.RestartAfter();
    // The sum of the six packs: 100 + 260 + 650 + 1200 + 4000 + 10000.
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 16210);
    EXPECT_EQ(NoAdsMgr::Instance().ADTicketCount(), 95);
    EXPECT_TRUE(OfflineMgr::Instance().OfflineManager());
    EXPECT_TRUE(OfflineMgr::Instance().MarketingExpert());
}

TEST(Purchases, TheTemporaryOffersFollowEverySecondRefusalAndGrantTheirDays) {
    // Each offer gets a game of its own, since a running period would keep the second offer from
    // appearing.
    for (const auto& [offer, days] : {std::pair{"Short", 2}, {"Long", 7}}) {
        GameDriver game{AfterTutorial()};
        EXPECT_FALSE(RefuseNoAds(game));
        ASSERT_TRUE(RefuseNoAds(game));
        EXPECT_THAT(FindUiFaults(game.Find<NoAdWindow>()), IsEmpty());
        game.Tap<NoAdWindow>("Root/Box/Btn_closed");
        // Closing the temporary offers is not counted as a refusal of the permanent one: this is
        // the third refusal, so nothing follows, and the fourth brings them back.
        EXPECT_FALSE(RefuseNoAds(game));
        ASSERT_TRUE(RefuseNoAds(game));

        const Node* entry = game.Find<NoAdWindow>("Root/Box/box")->Find(offer);
        EXPECT_EQ(game.Text(entry->Find("Time/Text")), fmt::format("{} Days", days));
        game.Tap(entry->Find("Btn"));
        EXPECT_FALSE(game.IsOpen<NoAdWindow>());
        AcceptSuccess(game);

        game.RestartAfter();
        // The limit is in seconds, 172800 for two days, less the little time that the purchase and
        // restart took.
        EXPECT_NEAR(NoAdsMgr::Instance().GetLimitTime(), days * 86400, 10);
        // Two refusals in a row would include an even one whatever the count stood at, so a
        // running period is what holds the offers back.
        EXPECT_FALSE(RefuseNoAds(game));
        EXPECT_FALSE(RefuseNoAds(game));
    }
}

TEST(Purchases, ThePermanentOfferCountsDownARunningPeriodAndIsBoughtForGood) {
    GameDriver game{AfterTutorial()};
    NoAdsMgr::Instance().RemoveADLimit(7);
    // Seven days less 49:05:03 go by, which leaves just that much. The hours run past 24 and are
    // not turned into days.
    game.WallClock().now += 7 * 24h - (49h + 5min + 3s);
    WindowMgr::OpenWindow<NoAdPlusWindow>();
    EXPECT_EQ(game.Text<NoAdPlusWindow>("Root/LimitTime/Text"), "Current valid time: 49:05:03");
    // This leaves 58 seconds, and two more pass in the run, so the last digit is left open. The
    // leading space makes sure that the hour is a lone 0 and not the end of a longer number.
    game.WallClock().now += 49h + 4min + 5s;
    game.Run(2);
    EXPECT_THAT(game.Text<NoAdPlusWindow>("Root/LimitTime/Text"), testing::HasSubstr(" 0:00:5"));
    EXPECT_THAT(FindUiFaults(game.Find<NoAdPlusWindow>()), IsEmpty());
    // Less than a minute was left, so the period is over and its label must go while the window
    // stays open.
    game.WallClock().now += 1min;
    game.Run(2);
    EXPECT_FALSE(game.Find<NoAdPlusWindow>("Root/LimitTime")->IsActive());

    game.Tap<NoAdPlusWindow>("Root/Box/Btn");
    AcceptSuccess(game);
    EXPECT_FALSE(game.IsOpen<NoAdPlusWindow>());
    game.RestartAfter();
    WindowMgr::OpenWindow<NoAdPlusWindow>();
    EXPECT_TRUE(game.Find<NoAdPlusWindow>("Root/Box/Activated")->IsActive());
    EXPECT_FALSE(game.Find<NoAdPlusWindow>("Root/Box/Btn")->IsActive());
}

TEST(Purchases, TheWaitingWindowTellsEachOutcomeAndLetsThePlayerLeaveWithoutOne) {
    struct Case {
        // Stands in for the store's answer. The text is compared as a prefix, and isSuccess is
        // what the caller of ShowWindow must hear.
        std::function<void(MyIAPManager&)> report;
        std::string text;
        std::string button;
        bool isSuccess;
    };
    // The cases share one game and one window, so each must start afresh: "Waiting..." comes right
    // after a success, whose text must not linger. The unknown product brings no answer at all.
    const Case cases[]{
        {[](auto& store) { store.OnRestoreResult(true); }, "Restore Success", "OK", true},
        {[](auto& store) { store.Purchase("unknown"); }, "Waiting...", "Close", false},
        {[](auto& store) { store.OnRestoreResult(false); }, "Restore Fail", "OK", false},
        {[](auto& store) { store.OnPurchaseFailed("no"); }, "Purchase Fail", "OK", false},
        {[](auto& store) { store.OnPurchasePending(); }, "Transaction submitted", "OK", false},
    };
    GameDriver game{AfterTutorial()};
    for (const Case& c : cases) {
        std::vector<bool> heard;
        IAPWaitWindow::Instance().ShowWindow([&](bool isSuccess) { heard.push_back(isSuccess); });
        // After four seconds there is still no way out. In the case without an answer the button
        // comes by time alone, before the six seconds in all have passed.
        game.Run(4);
        EXPECT_FALSE(game.Find<IAPWaitWindow>(kOk)->IsActive());
        c.report(MyIAPManager::Instance());
        game.Run(2);
        EXPECT_THAT(game.Text<IAPWaitWindow>("BG/txtDesc"), testing::StartsWith(c.text));
        EXPECT_EQ(game.Text<IAPWaitWindow>("BG/btnClose/Text"), c.button);
        EXPECT_THAT(FindUiFaults(game.Find<IAPWaitWindow>()), IsEmpty());
        game.Tap<IAPWaitWindow>(kOk);
        // One element, so the callback ran once, and with false when the player left without an
        // outcome.
        EXPECT_EQ(heard, std::vector{c.isSuccess}) << c.text;
    }
}

}  // namespace
}  // namespace ham

/*
 * Photographs the research tree, the manager cards, the shop and the windows for removing ads.
 * Each shot starts its own GameDriver from AfterTutorial, brings the game into the wanted state
 * through the save or the manager singletons, and then calls Shoot. The singletons are used only
 * once the driver exists. Pictures within a shot build on the state left by the ones before, so
 * their order matters.
 */
#include "framework/core/CurrencyMgr.h"
#include "gallery/Gallery.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/shop/ShopWindow.h"
#include "monetisation/store/IAPWaitWindow.h"
#include "monetisation/store/MyIAPManager.h"
#include "monetisation/store/NoAdPlusWindow.h"
#include "monetisation/store/NoAdWindow.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/managers/ManagerPositionWindow.h"
#include "progression/research/ResearchUpgradeWindow.h"
#include "support/BackRooms.h"

namespace ham {
namespace {

// The second of game time lets a window that was just opened or tapped settle, but it also moves
// on whatever else is timed.
void Shoot(Gallery& gallery, GameDriver& game, const std::string& name) {
    game.Run(1);
    gallery.Save(name);
}

}  // namespace

HAM_SHOT(Research) {
    // The saved keys are those of nodes 201 and 202. Node 201 is then shot as claimed, 204 as open
    // and 205 as locked.
    GameDriver game{gallery.OnScreen(
        AfterTutorial().With("RESEARCH_UNLOCK_KEY_1_201", 1).With("RESEARCH_UNLOCK_KEY_1_202", 1))};
    CurrencyMgr::Instance().AddCoin(12480);
    CurrencyMgr::Instance().AddDiamond(350);
    const auto closeNode = [&] { game.Tap<ResearchUpgradeWindow>("Root/bg/Btn_closed"); };

    OpenResearch(game, ResearchArea::Sand);
    OpenResearchNode(game, 205);
    Shoot(gallery, game, "ResearchNodeLocked");
    closeNode();
    OpenResearchNode(game, 201);
    Shoot(gallery, game, "ResearchNodeClaimed");
    closeNode();
    OpenResearchNode(game, 204);
    Shoot(gallery, game, "ResearchNodeOpen");
    game.Tap<ResearchUpgradeWindow>("Root/bg/Accept/Btn_Research");
    // Jumps the wall clock by 230 seconds instead of playing them; the second that Shoot runs
    // afterwards gives the window time to show it.
    game.WallClock().now += std::chrono::seconds{230};
    Shoot(gallery, game, "ResearchNodeRunning");
    closeNode();
    Shoot(gallery, game, "ResearchTree");
    // Node 211 is opened and shut without a picture of its own: the tree is wanted as this leaves
    // it.
    OpenResearchNode(game, 211);
    closeNode();
    Shoot(gallery, game, "ResearchTreeEnd");
}

HAM_SHOT(Managers) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    CurrencyMgr::Instance().AddDiamond(350);
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    auto position = cards.GetWorldGroup(1)->GetManagerPosInfos().begin();
    // The position moves on only for cards that are assigned: 2003 takes the first and 3005 the
    // second, while 1003 gets its 46 copies and stays unassigned.
    for (const auto& [card, copies] : {std::pair{2003, 9}, {1003, 46}, {3005, 120}}) {
        cards.GetCardInfo(card)->AddEXP(copies);
        if (card != 1003) (position++)->AssignMgr(card);
    }
    WindowMgr::OpenWindow<ManagerPositionWindow>();
    Shoot(gallery, game, "ManagerPositions");
    game.Tap(PositionRows(game).at(2));
    Shoot(gallery, game, "ManagerCards");
}

HAM_SHOT(ManagerFinger) {
    GameDriver game{gallery.OnScreen(AfterTutorial().With("MGR_TUTORIAL_KEY", 2))};
    ManagerCardMgr::Instance().GetCardInfo(ManagerCardMgr::TUTORIAL_MGR_CARD_ID)->AddEXP(1);
    WindowMgr::OpenWindow<ManagerPositionWindow>();
    Shoot(gallery, game, "ManagerFingerPositions");
    game.Tap(PositionRows(game).at(0));
    Shoot(gallery, game, "ManagerFingerCards");
}

HAM_SHOT(Store) {
    GameDriver game{gallery.OnScreen(AfterTutorial().With("MarketingExpert", 1))};
    OpenWholeShop(game);
    Shoot(gallery, game, "StoreOffers");
    ScrollTo(game, game.Find<ShopWindow>("Root/Scroll/groups/TimeWarp/plane/item/BG/btnBuy"));
    Shoot(gallery, game, "StoreTickets");
    game.Tap<ShopWindow>("Root/Scroll/groups/Ticket/plane/Ticket/BG/btnBuy");
    Shoot(gallery, game, "StoreSuccess");
    game.Tap<IAPWaitWindow>("BG/btnClose");
    // Opened directly, so the waiting state can be shot without starting another purchase;
    // OnPurchasePending then turns it into the pending one.
    IAPWaitWindow::Instance().ShowWindow({});
    Shoot(gallery, game, "StoreWaiting");
    MyIAPManager::Instance().OnPurchasePending();
    Shoot(gallery, game, "StorePending");
}

HAM_SHOT(NoAds) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    WindowMgr::OpenWindow<NoAdWindow>();
    Shoot(gallery, game, "NoAdsDays");
    // Comes after NoAdsDays is saved, so that picture still shows the window before any removal.
    // The plus window is likewise shot before RemoveADPlus and again after it.
    NoAdsMgr::Instance().RemoveADLimit(7);
    WindowMgr::OpenWindow<NoAdPlusWindow>();
    Shoot(gallery, game, "NoAdsForEver");
    NoAdsMgr::Instance().RemoveADPlus();
    game.Run(1);
    Shoot(gallery, game, "NoAdsOwned");
}

}  // namespace ham

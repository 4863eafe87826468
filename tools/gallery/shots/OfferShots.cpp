/*
 * Photographs the offers, the ad break, the shop and the opening of a chest. Windows are opened
 * directly, but their buttons are tapped as a player would, so a purchase or an ad takes its usual
 * course. Several shots continue from one picture to the next, and the short runs between them
 * decide which moment of an animation is caught.
 */
#include "gallery/Gallery.h"
#include "monetisation/ads/InterADWindow.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/ADUpWindow.h"
#include "monetisation/boosts/DoubleRVWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "monetisation/shop/ShopWindow.h"
#include "progression/chests/ChestMgr.h"
#include "progression/chests/ChestWindow.h"

namespace ham {

HAM_SHOT(OfferSpeedUp) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    game.Run(31);
    gallery.Save("OfferButtons");
    for (const ADUpType type : {ADUpType::ExcavatorUp, ADUpType::TruckUp, ADUpType::ForkliftUp}) {
        ADUpWindow::Instance().OpenWindow(ADUpMgr::Instance().GetInfo(type));
        game.Run(0.6f);
        gallery.Save("Offer" + ToText(type));
        // Each offer is accepted before the next is opened, so all three have been taken by the
        // time the badges are shot.
        game.Tap<ADUpWindow>("Root/bg/Btn_ADS");
        game.Run(2);
    }
    game.Run(80);
    gallery.Save("OfferBadges");
}

HAM_SHOT(OfferAircraft) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    FlyRewardWindow::Instance().OpenWindow();
    game.Run(0.66f);
    gallery.Save("OfferAircraft");
}

HAM_SHOT(OfferDoubleIncome) {
    GameDriver game{gallery.OnScreen(AfterTutorial().With("AD_TICKET_COUNT_KEY", 4))};
    WindowMgr::OpenWindow<DoubleRVWindow>();
    // Three taps against the four tickets in the save, one fewer than there are.
    for (int i = 0; i < 3; ++i) game.Tap<DoubleRVWindow>("Root/bg/Btn_ADS");
    game.Run(1.5f);
    gallery.Save("OfferDoubleIncome");
    // Adds 15 at a stroke to reach the cap without that many more taps; a single step is enough
    // for the open window to follow.
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::DoubleRV, 15);
    game.Step();
    gallery.Save("OfferDoubleIncomeCapped");
}

HAM_SHOT(OfferAdBreak) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    WindowMgr::OpenWindow<InterADWindow>();
    game.Run(2);
    gallery.Save("OfferAdBreak");
}

HAM_SHOT(Shop) {
    GameDriver game{gallery.OnScreen(AfterTutorial().With("Diamond", 240))};
    ChestMgr::Instance().SetFreeCount(ChestMgr::MAX_FREE_COUNT);
    ShopWindow::Instance().SetData(ShopPageType::Chest);
    game.Run(0.6f);
    gallery.Save("Shop");
    // Free chests are at their maximum for the first picture and gone before the purchases, so the
    // second shows the shop with none left.
    ChestMgr::Instance().SetFreeCount(0);
    game.Tap<ShopWindow>("Root/Scroll/groups/Chest/plane/Epic/BG/btnBuy");
    game.Tap<ShopWindow>("Root/Scroll/groups/TimeWarp/plane/item/BG/btnBuy");
    game.Run(0.6f);
    gallery.Save("ShopAfterBuying");
}

HAM_SHOT(Chest) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    ChestMgr::Instance().GetInfo(ChestRarity::Legendary)->OpenChest(true);
    game.Run(0.6f);
    gallery.Save("ChestShut");
    game.Tap<ChestWindow>("Root/btnClose");
    // A quarter of a second catches the chest in mid-burst; the longer run after it shows what
    // came out.
    game.Run(0.25f);
    gallery.Save("ChestBursting");
    game.Run(3);
    gallery.Save("ChestManager");
    // Starts at 1 because the first reward is already on show: with three rewards it taps twice
    // and stops at the last. One more tap, after that picture, leads to the summary.
    for (size_t i = 1; i < ChestMgr::Instance().OpenedRewards().size(); ++i) {
        game.Tap<ChestWindow>("Root/btnClose");
        game.Run(3);
    }
    gallery.Save("ChestCash");
    game.Tap<ChestWindow>("Root/btnClose");
    game.Run(1);
    gallery.Save("ChestSummary");
}

}  // namespace ham

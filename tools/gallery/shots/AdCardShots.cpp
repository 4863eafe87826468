/*
 * Takes two pictures of a rewarded ad served by PlaceholderAds, 1.7 and 3.2 seconds after the
 * request; the service goes into the setup before the driver starts.
 */
#include "gallery/Gallery.h"
#include "host/services/PlaceholderAds.h"
#include "monetisation/ads/MyAdManager.h"

namespace ham {

HAM_SHOT(AdCard) {
    GameSetup setup = gallery.OnScreen(AfterTutorial());
    setup.services.ads = [] { return std::make_shared<PlaceholderAds>(); };
    GameDriver game{setup};
    game.Run(1);
    MyAdManager::Instance().ShowRewardAD(AdType::FlyCoin, {});
    game.Run(1.7f);
    gallery.Save("AdCard");
    game.Run(1.5f);
    gallery.Save("AdCardWatched");
}

}  // namespace ham

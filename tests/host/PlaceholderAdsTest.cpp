/*
 * Drives a whole game whose ad service is PlaceholderAds and looks at the card which that service
 * puts into the scene. Watch asks for a rewarded ad and leaves its card up; Dismiss presses a
 * button of that card and checks that it is gone and that time runs again. A Watch therefore needs
 * a Dismiss before the next one.
 */
#include "host/services/PlaceholderAds.h"

#include <gmock/gmock.h>

#include "SDKBundle/Internal/AdManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "monetisation/ads/MyAdManager.h"
#include "support/GameDriver.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

class PlaceholderAd : public testing::Test {
protected:
    static GameSetup WithPlaceholders() {
        GameSetup setup = AfterTutorial().With("AD_IS_FIRST_OPEN", -1);
        setup.services.ads = [] { return std::make_shared<PlaceholderAds>(); };
        return setup;
    }

    static Node* Card() { return Scene::Instance().Root()->Find("AdCard(Clone)"); }

    void Watch(float seconds) {
        ASSERT_TRUE(game.RunUntil([] { return MyAdManager::Instance().IsRewardADReady(); }));
        MyAdManager::Instance().ShowRewardAD(AdType::FlyCoin, [this] { ++paid; });
        game.Run(seconds);
        ASSERT_TRUE(Card());
        EXPECT_THAT(FindUiFaults(Card()), testing::IsEmpty());
    }

    void Dismiss(std::string_view button) {
        game.Tap(Card()->Find(button));
        game.Run(1);
        EXPECT_FALSE(Card());
        EXPECT_EQ(Time::Scale(), 1);
    }

    GameDriver game{WithPlaceholders()};
    // Runs on through a test: still 0 after an early close, then 1 after a full watch.
    int paid = 0;
};

TEST_F(PlaceholderAd, HoldsTheGameAndPaysOnlyAfterItsThreeSeconds) {
    Watch(2.8f);
    EXPECT_EQ(Time::Scale(), 0);
    // Both far corners must hit the card, so that no tap reaches the game beneath.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{539, 959}}) {
        const Node* hit = UiSystem::Instance().Raycast(corner);
        EXPECT_TRUE(hit && hit->IsWithin(Card()));
    }
    Dismiss("Card/Btn_closed");
    EXPECT_EQ(paid, 0);

    Watch(3.1f);
    Dismiss("Card/Collect");
    EXPECT_EQ(paid, 1);
    // The ad closed early reports revenue too, so the paid one is entry 1.
    ASSERT_EQ(game.Fakes().revenue.size(), 2u);
    EXPECT_EQ(game.Fakes().revenue[1].revenue, 0);
}

TEST_F(PlaceholderAd, AnInterstitialCanBeClosedAtOnce) {
    game.SetFrameTime(0.25f);
    game.Run(60);
    MyAdManager::Instance().ShowInterstitialAD([this] { ++paid; });
    game.Step();
    ASSERT_TRUE(Card());
    Dismiss("Card/Continue");
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace ham

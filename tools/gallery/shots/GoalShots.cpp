/*
 * Photographs missions, orders, the sign-in days, the offline reward and the guide's boost button.
 * Goals are reached by calling the missions and the order directly, so no shot waits for the plant
 * to earn them. Most pictures go through Photograph, and each one shows the state that the calls
 * before it have built up.
 */
#include "framework/core/CurrencyMgr.h"
#include "gallery/Gallery.h"
#include "progression/missions/MissionRewardWindow.h"
#include "progression/missions/MissionWindow.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderWindow.h"
#include "progression/tutorial/GuideWindow.h"
#include "support/Goals.h"

namespace ham {
namespace {

using namespace std::chrono_literals;

/// Lets windows open and bursts die down.
void Photograph(Gallery& gallery, GameDriver& game, const std::string& name) {
    game.Run(1.2f);
    gallery.Save(name);
}

}  // namespace

HAM_SHOT(MissionPanel) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    CurrencyMgr::Instance().AddCoin(500);
    Photograph(gallery, game, "MissionPanelGuided");
    ReachMission(0);
    Photograph(gallery, game, "MissionPanelReached");
    ClaimAllMissions(game);
    Photograph(gallery, game, "MissionSetReward");
}

HAM_SHOT(MissionList) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    WindowMgr::OpenWindow<MissionWindow>();
    ReachMission(0);
    ReachMission(1);
    // Two missions are reached but only the first is completed, so the list shows both kinds side
    // by side.
    MissionMgr::Instance().GetInfoList()[0].CompleteMission();
    Photograph(gallery, game, "MissionList");
    ReachMission(2);
    for (MissionInfo& mission : MissionMgr::Instance().GetInfoList()) mission.CompleteMission();
    // Completing the missions can leave the reward window up; it is closed so that the list is
    // what the picture shows.
    WindowMgr::CloseWindow<MissionRewardWindow>();
    Photograph(gallery, game, "MissionListClaimed");
}

HAM_SHOT(Order) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    OrderInfo& order = *OrderMgr::Instance().CurOrderInfo();
    // Saves two pictures for a state: the panel while the window is shut, then the window itself.
    // Closing it again keeps the next panel picture clear. "Late" gives OrderPanelLate and
    // OrderLate.
    const auto both = [&](const std::string& state) {
        Photograph(gallery, game, "OrderPanel" + state);
        WindowMgr::OpenWindow<OrderWindow>();
        Photograph(gallery, game, "Order" + state);
        WindowMgr::CloseWindow<OrderWindow>();
    };
    both("Offered");
    order.AcceptOrder();
    order.AddBrick(6);
    both("Running");
    while (order.State() == OrderState::Doing) order.Tick();
    // The order was ticked by hand until it left Doing, so its time ran out without the plant
    // working on meanwhile.
    both("Late");
    order.AddMinute();
    // These nine come on top of the six added earlier, 15 by hand in all.
    order.AddBrick(9);
    both("Delivered");
}

HAM_SHOT(SignIn) {
    for (const int day : {1, 4, 7}) {
        // The saved count is one less than the day to show: 3 for the picture of day 4. No window
        // is opened here; the picture takes what the game shows after starting.
        GameDriver game{gallery.OnScreen(
            AfterTutorial().With("SignInDay", day - 1).With("LastSignedTime", ""))};
        Photograph(gallery, game, "SignInDay" + ToText(day));
    }
}

HAM_SHOT(Offline) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    game.PauseFor(47min);
    Photograph(gallery, game, "Offline");
    game.PauseFor(5h);
    Photograph(gallery, game, "OfflineCapped");
}

HAM_SHOT(GuideBoostHeld) {
    GameDriver game{gallery.OnScreen()};
    game.Tap(Vec2{1});
    SkipTutorialTo(BaseTutorialState::LoadingTruck);
    game.Run(1);
    // Pressed and not tapped, because the button must still be held down when the picture is
    // taken.
    game.Press(game.Find<GuideWindow>("Root/Btn_AddSpeed"));
    game.Run(0.3f);
    gallery.Save("GuideBoostHeld");
}

}  // namespace ham

/*
 * Follows the aircraft's node and its pad's collider through a visit: flight in, parked, tapped,
 * flight out. ADUpMgr decides when a visit starts and ends, while the nodes are looked up anew at
 * each call, so the helpers still hold after a change of world.
 */
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "support/BusSpy.h"
#include "support/Plant.h"
#include "world/office/OfficeViewMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

Node* Pad() {
    return OfficeViewMgr::Instance().ItemView()->GetNode()->Find("Helicopter");
}

Node* Aircraft() {
    // The pad and the aircraft on it share one name; this is the inner node.
    return Pad()->Find("Helicopter");
}

bool IsParked() {
    // At rest on the pad means a local position of zero, and the collider must run for a tap to
    // land.
    return Aircraft()->IsActiveInScene() && Aircraft()->LocalPosition() == Vec3{0} &&
           Pad()->Get<BoxCollider>()->IsRunning();
}

bool AwaitVisit(GameDriver& game) {
    return game.RunUntil([] { return ADUpMgr::Instance().ShowFly(); }, 61);
}

TEST(Helicopter, LandsCanBeTappedAndLeaves) {
    GameDriver game{AfterTutorial()};
    BusSpy spy{SendType::ShowAircraftBtn};
    EXPECT_FALSE(Aircraft()->IsActive());
    ASSERT_TRUE(AwaitVisit(game));
    // Landing takes about 4 s. Until then the aircraft is visible but cannot be tapped.
    game.Run(3.8f);
    EXPECT_TRUE(Aircraft()->IsActive());
    EXPECT_FALSE(Pad()->Get<BoxCollider>()->IsRunning());
    game.Run(0.4f);
    EXPECT_TRUE(IsParked());
    EXPECT_EQ(spy.Take().size(), 1u);

    TapInScene(game, Pad());
    game.Run(0.5f);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 30);

    ADUpMgr::Instance().CollectFlyReward(false);
    EXPECT_FALSE(Pad()->Get<BoxCollider>()->IsRunning());
    game.Run(4.2f);
    EXPECT_FALSE(Aircraft()->IsActive());
}

TEST(Helicopter, AVisitCarriesOverToTheNextWorldButAFlightDoesNot) {
    GameDriver game{AfterTutorial()};
    ASSERT_TRUE(AwaitVisit(game));
    // One second into the flight; the next world must show it already parked.
    game.Run(1);
    WorldMgr::Instance().ChangeWorld(2);
    EXPECT_TRUE(IsParked());

    game.Run(5);
    ADUpMgr::Instance().CollectFlyReward(false);
    // Cuts the flight out short, which must not leave the aircraft standing in the new world.
    WorldMgr::Instance().ChangeWorld(1);
    game.Run(5);
    EXPECT_FALSE(Aircraft()->IsActive());
    EXPECT_FALSE(Pad()->Get<BoxCollider>()->IsRunning());
}

}  // namespace
}  // namespace ham

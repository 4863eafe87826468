/*
 * Checks small scene components one at a time in an empty scene: what counts as a tap, how the
 * arrow bobs, and how things pulse, spin and roll as game time runs.
 */
#include "engine/core/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Node.h"
#include "support/GameDriver.h"
#include "world/scene/ArrowProxy.h"
#include "world/scene/ClickProxy.h"

namespace ham {
namespace {

TEST(ClickProxy, APressThatDriftsTenPixelsIsNoTap) {
    GameDriver game{EmptyScene()};
    game.Spawn("Camera: {}");
    Node* box = game.Spawn("{at: [0, 0, 20], BoxCollider: {size: 5}, ClickProxy: {}}");
    int taps = 0;
    box->Get<ClickProxy>()->OnMouseUpAsButtonEvent.Add(box, [&] { ++taps; });

    const Vec2 middle = Screen::Instance().size / 2.0f;
    // The limit lies between these two drags: ten pixels are no tap, nine still are.
    game.Drag(middle, middle + Vec2{10, 0});
    EXPECT_EQ(taps, 0);
    game.Drag(middle, middle + Vec2{9, 0});
    EXPECT_EQ(taps, 1);
}

TEST(ArrowProxy, BobsOnlyWhileLitAndIsNotRestartedByLightingItAgain) {
    GameDriver game{EmptyScene()};
    ArrowProxy arrow{game.Spawn("use: Prefab/Effects/Arrow")};
    const Node& body = *arrow.Trans()->Find("Arrow");

    arrow.ShowArrow(true);
    game.Run(0.4f);
    // No time passes between this call and the height check, so a restarted bob would be caught at
    // its lowest point.
    arrow.ShowArrow(true);
    EXPECT_GT(body.LocalPosition().y, 0.3f);
    EXPECT_EQ(body.Get<Shapes>()->Tint(), Color::FromHex("9E42D6"));

    arrow.ShowArrow(false);
    game.Run(0.4f);
    EXPECT_EQ(body.LocalPosition().y, 0);
    EXPECT_EQ(body.Get<Shapes>()->Tint(), Color::FromHex("808080"));
}

TEST(Decorations, PulseSpinAndRoll) {
    GameDriver game{EmptyScene()};
    Node* pulsing = game.Spawn("ScaleProxy: {minScale: 0.5, maxScale: 2, speed: 1}");
    Node* spinning = game.Spawn("RotateProxy: {speed: [90, 0, 0]}");
    Node* cart = game.Spawn("/Axle: {Wheel: {radius: 2}}");

    cart->SetPosition(kForward * glm::pi<float>());
    // The pulse rises from 1 to 2 and is back at 1 after two seconds; by the third it has touched
    // 0.5 and returned. Spinning gives 2 * 90 = 180 degrees, and the wheel turns by pi / 2, a
    // quarter turn.
    game.Run(2);
    EXPECT_NEAR(pulsing->LocalScale().y, 1, 0.05);
    EXPECT_LT(AngleBetween(spinning->Forward(), -kForward), 1);
    EXPECT_LT(AngleBetween(cart->Child(0)->Forward(), -kUp), 1);

    game.Run(1);
    EXPECT_NEAR(pulsing->LocalScale().y, 1, 0.1);
}

}  // namespace
}  // namespace ham

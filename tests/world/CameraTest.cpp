/*
 * Moves the camera by drags, pinches, the wheel and messages, and reads the result from the main
 * camera's position and field of view. Where the camera looks is tested by projecting a point of
 * the world and measuring its distance from the middle of the screen, in pixels. Most tests run
 * the game for a second or so after an input, because the view takes time to arrive. Helpers that
 * depend on the screen's size must be called while a game is running.
 */
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/core/Send.h"
#include "framework/ui/SettingWindow.h"
#include "framework/ui/WindowMgr.h"
#include "support/Plant.h"
#include "world/camera/CameraViewMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// On the screen that the test plays on, of which the drags below take a share.
Vec2 Middle() {
    return Screen::Instance().size / 2.0f;
}

/// A drag to the right by more than a third of the screen's width; the pan follows shares of it.
Vec2 Across() {
    // On a screen 540 wide this is 200 pixels, and on others the same share.
    return {Screen::Instance().size.x * (200.0f / 540), 0};
}

Vec3 Eye() {
    return Camera::Main()->GetNode()->Position();
}

float FieldOfView() {
    return Camera::Main()->FieldOfView();
}

float PixelsFromMiddle(Vec3 point) {
    return glm::distance(Camera::Main()->WorldToScreen(point), Middle());
}

TEST(Camera, TheGroundFollowsAFingerUpToTheLimits) {
    GameDriver game{AfterTutorial()};
    const Ray ray = Camera::Main()->ScreenToRay(Middle());
    // Where the ray meets the ground at y = 0. From a height of 30 with a direction of -0.5 in y,
    // the quotient is -60, so the point lies 60 lengths along the ray.
    const Vec3 held = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);

    game.Drag(Middle(), Middle() + Across());
    game.Run(1.5f);
    // The ground that was under the finger must end within a tenth of the drag's length from where
    // the finger let go, 20 pixels on a screen 540 wide.
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(held), Middle() + Across()),
              Across().x / 10);

    // Aims far outside the range, so the eye stops at the largest x and the smallest z. The second
    // pan tries the opposite corner.
    PanTo(game, {500, 0, -500});
    game.Run(1.5f);
    EXPECT_NEAR(Eye().x, 55, 0.01);
    EXPECT_NEAR(Eye().z, -30, 0.01);
    PanTo(game, {-500, 0, 500});
    game.Run(1.5f);
    EXPECT_NEAR(Eye().x, -16, 0.01);
    EXPECT_NEAR(Eye().z, 50, 0.01);
}

TEST(Camera, APinchZoomsBetweenTheLimitsButNotInTheTutorial) {
    // Closing the fingers widens the view to 42 and spreading them narrows it to 24. In the
    // tutorial both leave it at 30.
    for (const auto& [setup, closed, spread] :
         {std::tuple{AfterTutorial(), 42.0f, 24.0f}, {GameSetup{}, 30.0f, 30.0f}}) {
        GameDriver game{setup};
        // The tutorial's first touch sends the camera to the pens.
        game.Tap(Vec2{1});
        // The camera must have come to rest, or its own movement would upset the comparison of the
        // eye's position below.
        game.Run(3);
        const Vec3 before = Eye();
        game.Pinch(0.5f, 1);
        game.Run(0.3f);
        EXPECT_EQ(FieldOfView(), closed);
        game.Pinch(1.5f, 1);
        game.Run(0.3f);
        EXPECT_EQ(FieldOfView(), spread);
        EXPECT_EQ(Eye(), before);
    }
}

TEST(Camera, AMoveToABuildingIgnoresDragsAndAWindowStopsThem) {
    GameDriver game{AfterTutorial()};
    CameraViewMgr& camera = CameraViewMgr::Instance();
    const Vec3 building{-10, 0, 20};
    camera.LookToBuild(building);
    // Dragged while the move is under way, so a pan would carry the view away from the building.
    game.Drag(Middle(), Middle() + Across());
    game.Run(2);
    // The camera aims at a point offset from the building and not at its origin.
    EXPECT_LT(PixelsFromMiddle(building + Vec3{9, 10, -13}), 1);
    EXPECT_EQ(FieldOfView(), 42);
    EXPECT_TRUE(camera.IsCanLookToBuild(true));

    WindowMgr::OpenWindow<SettingWindow>();
    game.SettleWindows();
    const Vec3 before = Eye();
    game.Drag({20, Middle().y}, Vec2{20, Middle().y} + Across());
    game.Run(1);
    EXPECT_EQ(Eye(), before);
    // An open window also forbids moves to a building, which were allowed just before.
    EXPECT_FALSE(camera.IsCanLookToBuild(true));
}

TEST(Camera, APressThatAWindowInterruptedDoesNotPanOnceItHasClosed) {
    GameDriver game{AfterTutorial()};
    const Vec3 before = Eye();
    // The finger goes down before the window opens and stays down until after it closes, so the
    // press itself was a valid start of a pan.
    game.Press(Middle());
    WindowMgr::OpenWindow<SettingWindow>();
    game.SettleWindows();
    game.MoveTo(Middle() + Across());
    WindowMgr::CloseWindow<SettingWindow>();
    game.Run(2);
    EXPECT_EQ(Eye(), before);
}

TEST(Camera, FollowsAnObjectUntilABuildingIsTapped) {
    GameDriver game{AfterTutorial()};
    Node* target = game.Spawn("at: [-20, 1, 10]");
    Send::SendMsg(SendType::TryCameraLook, target, 10.0f);
    game.Run(1.5f);
    EXPECT_LT(PixelsFromMiddle(target->Position()), 1);
    EXPECT_EQ(FieldOfView(), 24);

    // This call also ends the following: the object then moves away, and the view stays on the
    // place where it was.
    ASSERT_TRUE(CameraViewMgr::Instance().IsCanLookToBuild(true));
    target->SetPosition({0, 0, 30});
    game.Run(1.5f);
    EXPECT_LT(PixelsFromMiddle({-20, 1, 10}), 1);
}

TEST(Camera, AWorldSwitchEndsItsMoveAndSwapsTheScenery) {
    GameDriver game{FullyUpgraded()};
    const Vec3 home = Eye();
    CameraViewMgr::Instance().LookToBuild({-30, 0, 0});
    // Well short of the move's end, so the world changes while the camera is still on its way.
    game.Run(0.3f);

    WorldMgr::Instance().ChangeWorld(2);
    game.Run(5);
    // An unfinished move that went on in the new world would have pulled the eye off its home
    // within these five seconds.
    EXPECT_EQ(Eye(), home);
    const Node* root = Scene::Instance().Root();
    EXPECT_FALSE(root->Find("World_1(Clone)")->IsActive());
    EXPECT_TRUE(root->Find("World_2(Clone)")->IsActive());
}

// The button stays under the finger, since the view pans with it.
TEST(Camera, APanThatBeginsOnAButtonInTheSceneDoesNotPressIt) {
    GameDriver game{AfterTutorial()};
    // Brings the spot to the middle of the screen, so that the drag from there begins on the
    // button.
    AimCamera(game, {-45, 0, 70});
    Node* button = game.Spawn("{at: [-45, 0, 70], WorldCanvas: {}, Rect: {size: 200}, Button: {}}");
    int clicks = 0;
    button->Get<Button>()->Clicked().Add(button, [&] { ++clicks; });

    // A short drag, 40 pixels on a screen 540 wide, is still a pan and not a click.
    game.Drag(Middle(), Middle() + Across() / 5.0f);
    EXPECT_EQ(clicks, 0);
    // Shows that the button does work, so the missing click above was due to the drag.
    game.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST(Camera, TheWheelZoomsAlsoWhileTheMouseMoves) {
    GameDriver game{AfterTutorial()};
    game.SettleWindows();
    // The second case goes on from the first: one notch back reaches the limit of 42, and one
    // forward takes ten off it.
    for (const auto& [notches, fieldOfView] : {std::pair{-1.0f, 42.0f}, {1.0f, 32.0f}}) {
        Input::Instance().RollWheel(notches);
        for (int frame = 0; frame < 30; ++frame) {
            // The pointer moves by a pixel each way in every frame, so the zoom has to go on
            // through a stream of move events.
            Input::Instance().Move(0, Screen::Instance().size / 2.0f + Vec2(frame));
            game.Step();
        }
        EXPECT_NEAR(Camera::Main()->FieldOfView(), fieldOfView, 0.01f);
    }
}

}  // namespace
}  // namespace ham

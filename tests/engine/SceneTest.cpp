/*
 * Spawns YAML templates into a small game and checks the node tree: life-cycle calls, transforms,
 * template errors and taps. The probe components append lines to one shared Diary while GameDriver
 * advances frames or sends touches, and a test then compares the lines in order. Taking the lines
 * empties the diary, so an expectation covers just what happened since the one before it.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Resources.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary : Singleton<Diary> {
    std::vector<std::string> lines;
    static std::vector<std::string> Take() { return std::exchange(Instance().lines, {}); }
};

class Probe : public Component {
    void Note(const char* step) { Diary::Instance().lines.push_back(m_name + " " + step); }

    // The name comes from the template, so two probes in one tree can be told apart in the diary.
    void Read(const Value& settings) override { settings.Read("name", m_name); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }

    std::string m_name;
};
HAM_COMPONENT(Probe);

class TapProbe : public Component {
    void OnRelease() override { Diary::Instance().lines.push_back(GetNode()->Name()); }
};
HAM_COMPONENT(TapProbe);

MATCHER_P(IsNear, point, "") {
    // An absolute tolerance against float rounding, used alike for positions, scales and angles in
    // degrees.
    return glm::distance(arg, point) < 1e-3f;
}

TEST(Scene, LifeCycleFollowsVisibility) {
    GameDriver game{EmptyScene()};
    Node* node = game.Spawn("{Probe: {name: a}, /Child: {hidden: true, Probe: {name: b}}}");
    // Nothing from b: its node starts hidden, and a component is created when it first becomes
    // active, not when it is spawned.
    EXPECT_THAT(Diary::Take(), ElementsAre("a create", "a enable"));

    game.Step(2);
    EXPECT_THAT(Diary::Take(), ElementsAre("a first", "a update", "a update"));

    node->SetActive(false);
    // Child is switched on beneath a parent that is off, so b is still not created.
    node->Find("Child")->SetActive(true);
    game.Step();
    EXPECT_THAT(Diary::Take(), ElementsAre("a disable"));

    node->SetActive(true);
    game.Step();
    // The child is enabled ahead of its parent, and b's first-frame call precedes the updates of
    // that frame. For a, create and first do not happen again.
    EXPECT_THAT(Diary::Take(),
                ElementsAre("b create", "b enable", "a enable", "b first", "a update", "b update"));

    const Handle<Node> child = node->Find("Child");
    node->Destroy();
    // The handle must read false right after Destroy(), before a frame has passed.
    EXPECT_FALSE(child);
    game.Step();
    EXPECT_THAT(Diary::Take(), ElementsAre("b disable", "a disable"));
}

TEST(Scene, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    GameDriver game{EmptyScene()};
    Node* parent = game.Spawn("{at: [10, 0, 0], turn: [0, 90, 0], scale: 2}");
    Node* kept = game.Spawn("{at: [1, 2, 3], turn: [30, 40, 50]}");
    Node* carried = game.Spawn("{at: [0, 0, 1]}");

    // Under a parent of scale 2, keeping the world placement means the local scale has to become
    // 0.5.
    kept->SetParent(parent, Keep::World);
    carried->SetParent(parent, Keep::Local);
    EXPECT_THAT(kept->Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(kept->Euler(), IsNear(Vec3(30, 40, 50)));
    EXPECT_THAT(kept->WorldScale(), IsNear(Vec3(1)));
    // The parent's quarter turn takes local +z to world +x and its scale doubles it: 10 + 2 * 1 =
    // 12.
    EXPECT_THAT(carried->Position(), IsNear(Vec3(12, 0, 0)));

    parent->SetLocalPosition({10, 5, 0});
    EXPECT_THAT(carried->Position(), IsNear(Vec3(12, 5, 0)));
}

TEST(Scene, EulerAnglesApplyZThenXThenYAndSurviveThePole) {
    // Z takes right to up, X takes up to forward, Y takes forward back to right. The other orders
    // end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    const Quat hanging = FromEuler({-90, 20, 70});
    // At a pitch of -90 the Y and Z turns share an axis, so different angles describe one
    // rotation. Rotated vectors are compared instead.
    EXPECT_THAT(FromEuler(ToEuler(hanging)) * Vec3(1, 2, 3), IsNear(hanging * Vec3(1, 2, 3)));
}

TEST(Templates, ReuseParametersAndRepetitionCombine) {
    GameSetup setup = EmptyScene();
    setup.assets["Cart.yaml"] = R"(
params: {load: {kind: hay}, height: 1}
/Bed/Load (top): {tag: $load.kind, at: [0, $height, 0]}
/Spare: {}
/Wheel$i: {at: [0, 1, 0], repeat: {count: [2, 2], from: 1, step: [[2, 0, 0], [0, 0, 3]]}})";
    GameDriver game{setup};

    const Node* cart = game.Spawn(R"(
use: Cart
with: {load: {kind: ham}}
/Bed: {at: [0, 2, 0]}
/Spare: remove)");
    EXPECT_EQ(cart->Name(), "Spawned(Clone)");
    EXPECT_EQ(cart->Find("Bed/Load (top)")->Tag(), "ham");
    // Bed is at 2 and height keeps its default of 1, because the caller overrides load alone.
    EXPECT_EQ(cart->Find("Bed/Load (top)")->Position(), Vec3(0, 3, 0));
    EXPECT_EQ(cart->Find("Spare"), nullptr);
    // Two by two copies numbered from 1 make Wheel4 the last, one step along in both directions: x
    // 0 + 2 and z 0 + 3.
    EXPECT_EQ(cart->Find("Wheel4")->Position(), Vec3(2, 1, 3));
}

TEST(Templates, ABadOneLogsFileLineAndReasonAndIsMissing) {
    // Each pair holds the text of Bad.yaml and the error expected for it. 3e38 still fits a float
    // and 2147483647 an int, so those refusals come from limits on the values, not from overflow.
    const std::pair<const char*, const char*> cases[] = {
        {"tag: a\nat: [1, 2]", "Bad.yaml:2: expected 3 numbers"},
        {"/A:\n  Wings: {span: 1}", "Bad.yaml:2: 'Wings' is no component"},
        {"Camera:\n  fov: 30\n  zoom: 2", "Bad.yaml:3: unknown key 'zoom'"},
        {"tag: $paint", "Bad.yaml:1: there is no parameter 'paint'"},
        {"/A: {use: Gone}", "Bad.yaml:1: there is no Gone.yaml"},
        {"/A: {use: Bad}", "Bad uses itself"},
        {"/A: &loop {/B: *loop}", "too deeply nested"},
        {"at: [1, 2", "Bad.yaml:1"},
        {"Rect: {size: 3e38}\nGridLayout: {}", "Bad.yaml:1: 3e38 is out of range"},
        {"GridLayout: {columns: 2147483647}", "2147483647 is out of range"},
        {"Animator: {speed: 999999, states: {Idle: {length: 0.01}}}", "a speed from 0 to 100"},
        {"SpriteBurst: {count: 999999}", "too many copies"},
    };
    for (const auto& [yaml, error] : cases) {
        GameDriver game{{.assets = {{"Bad.yaml", yaml}}, .expectedErrors = {error}, .scene = ""}};
        EXPECT_EQ(Resources::Instance().LoadTemplate("Bad"), nullptr) << yaml;
    }
}

TEST(Picking, AReleaseReachesTheBoxThatWasPressed) {
    GameDriver game{EmptyScene()};
    game.Spawn(R"(
/Eye: {at: [0, 0, -20], Camera: {}}
/Hall: {BoxCollider: {size: 4}, TapProbe: {}}
/Behind: {at: [0, 0, 9], BoxCollider: {size: 5}, TapProbe: {}}
/Machine: {at: [1, 0, 0], BoxCollider: {priority: 1}, TapProbe: {}})");
    // Both points lie over Hall, whose box spans -2 to 2 in x. Machine stands inside that box and
    // wins through its priority.
    const Vec2 hall = Camera::Main()->WorldToScreen({-1, 0, 0});
    const Vec2 machine = Camera::Main()->WorldToScreen({1, 0, 0});

    game.Tap(hall);
    Input::Instance().Press(0, machine);  // down and up between two frames
    Input::Instance().Release(0, machine);
    game.Step(2);
    EXPECT_THAT(Diary::Take(), ElementsAre("Hall", "Machine"));

    // Pressing one box and releasing over another reaches neither, and a pause cancels a press
    // even when it has no length.
    game.Drag(hall, machine);
    game.Press(hall);
    game.PauseFor({});
    game.Release();
    EXPECT_THAT(Diary::Take(), IsEmpty());
}

}  // namespace
}  // namespace ham

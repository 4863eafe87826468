/*
 * Checks routines, tweens, paths and animators frame by frame in an empty scene. Routines and
 * completions write letters into a shared trace, so a single text shows what ran, how often and in
 * what order. The tests step the game by frames or seconds and compare the trace, or the node's
 * position, with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Path.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

class ClipListener : public Component {
public:
    std::string heard;

private:
    void OnClipEvent(std::string_view name) override { heard += name; }
};
HAM_COMPONENT(ClipListener);

// Writes a letter before, between and after its two waits of one second, so a whole errand takes 2
// s. The node and the trace are held by pointer and must outlive the routine.
Routine Errand(Node* node, std::string* trace) {
    *trace += 'a';
    co_await Seconds(1);
    *trace += 'b';
    co_await Tween::Move(node, {4, 0, 0}, 1).Linear();
    *trace += 'c';
}

Routine TwoErrands(Node* node, std::string* trace) {
    co_await Errand(node, trace);
    co_await Errand(node, trace);
}

Routine Quitter(Scope* scope, std::string* trace) {
    co_await NextFrame();
    // Cancelling does not interrupt code that is already running, so the 'q' is still written. The
    // routine ends at its next wait, even though that wait's condition is already true.
    scope->Cancel();
    *trace += 'q';
    co_await Until([] { return true; });
    *trace += '!';
}

struct Motion : testing::Test {
    // Must stay the first member, since the node below is created in the scene that it sets up.
    GameDriver game{EmptyScene()};
    Node* node = Scene::Instance().Create("Mover");
    Scope scope;
    std::string trace;
};

TEST_F(Motion, ARoutineRunsToItsFirstWaitAtOnceAndThenInStep) {
    const RoutineHandle errands = StartRoutine(scope, TwoErrands(node, &trace));
    EXPECT_EQ(trace, "a");
    // At 60 frames a second, 59 steps fall just short of the wait of 1 s and the next one
    // completes it.
    game.Step(59);
    EXPECT_EQ(trace, "a");
    game.Step();
    EXPECT_EQ(trace, "ab");
    game.Run(1);
    // The second errand begins in the same step in which the first one ends.
    EXPECT_EQ(trace, "abca");
    game.Run(2.1f);
    EXPECT_EQ(trace, "abcabc");
    EXPECT_FALSE(errands.IsRunning());
    EXPECT_EQ(RoutineRunner::Instance().Count() + TweenRunner::Instance().Count(), 0u);
}

TEST_F(Motion, ARoutineAndTheTweenItAwaitsEndTogether) {
    const std::function<void()> endings[] = {[&] { scope.Cancel(); }, [&] { node->EndLife(); }};
    for (const auto& end : endings) {
        trace.clear();
        node->SetPosition(Vec3{0});
        const RoutineHandle errands = StartRoutine(scope, TwoErrands(node, &trace));
        game.Run(1.5f);
        end();
        game.Run(5);
        EXPECT_EQ(trace, "ab");
        // The errand waits for 1 s and then moves for 0.5 s, half of the way to 4. That x is still
        // 2 after five more seconds shows that the tween has stopped as well.
        EXPECT_NEAR(node->Position().x, 2, 0.1);
        EXPECT_FALSE(errands.IsRunning());
    }
}

TEST_F(Motion, ARoutineThatStopsItselfEndsAtItsNextWait) {
    StartRoutine(scope, Quitter(&scope, &trace));
    game.Step(3);
    EXPECT_EQ(trace, "q");
}

TEST_F(Motion, ATweenEasesOutFromWhereItBeginsAtItsOwnPace) {
    // Two seconds at twice the speed take one. The start is read when the tween begins, so it
    // moves from the 2 set below, even on an inactive node. Halfway in time the easing has covered
    // 1 - 0.5 * 0.5 = 0.75 of the distance.
    const Tween move = Tween::MoveX(node, 10, 2).SetTimeScale(2);
    node->SetPosition({2, 7, 0});
    node->SetActive(false);
    game.Run(0.5f);
    EXPECT_NEAR(node->Position().x, 2 + 8 * 0.75, 1e-3);

    Time::SetScale(0);
    game.Run(1);
    EXPECT_TRUE(move.IsPlaying());
    move.InRealTime();
    game.Run(0.5f);
    EXPECT_EQ(node->Position(), Vec3(10, 7, 0));
}

TEST_F(Motion, ACompletionMayStartAndKillTweens) {
    Tween victim;
    // Both tweens are due in the same step. The first completion kills the second before it acts,
    // and the tween started there waits for the next step, so the scale is still 2 after this one.
    Tween::Scale(node, Vec3{2}, 0).OnComplete([&] {
        victim.Kill();
        Tween::Scale(node, Vec3{3}, 0).OnComplete([&] { trace += "next"; });
    });
    victim = Tween::MoveX(node, 5, 0).OnComplete([&] { trace += "victim"; });
    game.Step();
    EXPECT_EQ(node->LocalScale(), Vec3{2});
    game.Step();
    EXPECT_EQ(trace, "next");
    EXPECT_EQ(node->Position().x, 0);
}

TEST_F(Motion, APathIsReadByDistanceInTheWorld) {
    const auto* path = game.Spawn(R"(
at: [100, 0, 0]
Path: {points: [[0, 0, 0], [0, 0, 10], [10, 0, 10]], round: 2})")
                           ->Get<Path>();
    const float length = path->Length();
    // Rounding by 2 shortens both legs from 10 to 8, and the quarter circle of radius 2 adds pi.
    EXPECT_NEAR(length, 16 + 3.1416, 0.01);
    EXPECT_NEAR(ToEuler(path->RotationAt(length / 2)).y, 45, 0.1);
    // In the path's own space the point is (7, 3, 12). The nearest spot lies on the last leg at x
    // = 7, 3 short of the end.
    EXPECT_NEAR(path->ClosestDistance({107, 3, 12}), length - 3, 1e-3);
    // Going 3 past the end stays at the end, starts over 3 along the first leg, or turns back by 3
    // to x = 107.
    EXPECT_NEAR(path->PointAt(length + 3, PathEnd::Stop).x, 110, 1e-3);
    EXPECT_NEAR(path->PointAt(length + 3, PathEnd::Loop).z, 3, 1e-3);
    EXPECT_NEAR(path->PointAt(length + 3, PathEnd::Reverse).x, 107, 1e-3);
}

TEST_F(Motion, AnAnimatorFollowsItsParametersAndFiresEachEventOnceAPass) {
    Node* press = game.Spawn(R"(
ClipListener: {}
/Ram: {at: [0, 5, 0]}
Animator:
  on: {down: stamp}
  states:
    idle: {on: {run: spin}}
    spin: {length: 0.1, loop: true, on: {not run: idle}, events: {0.5: s}}
    stamp: {move: {Ram: [0, [0, -2, 0]]}, events: {0: "<", 1: ">"}})");
    Animator& animator = *press->Get<Animator>();
    std::string& heard = press->Get<ClipListener>()->heard;
    game.SetFrameTime(0.3f);

    animator.SetBool("run", true);
    game.Step();
    // One frame of 0.3 s covers three passes of the 0.1 s loop, and the event fires in each of
    // them.
    EXPECT_EQ(heard, "sss");
    animator.SetBool("run", false);
    animator.SetTrigger("down");
    game.Run(3);
    EXPECT_EQ(heard, "sss<>");
    EXPECT_EQ(press->Find("Ram")->Position().y, 3);

    // Deactivating puts the animator back into its first state and the Ram back to its height of
    // 5.
    press->SetActive(false);
    EXPECT_EQ(animator.StateName(), "idle");
    EXPECT_EQ(press->Find("Ram")->Position().y, 5);
}

}  // namespace
}  // namespace ham

/*
 * Drives timed changes of a value. Run puts a TweenTask into the TweenRunner, whose Update
 * advances it until it completes or is killed. Copies of a Tween share that task, so a setter on
 * one affects them all. A routine that awaits a tween is bound to it both ways: completion resumes
 * the routine, killing the tween cancels it, and destroying the waiting routine kills the tween.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Time.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Node.h"

namespace ham {

class TweenTask final : public Task {
public:
    enum class State { Playing, Completed, Killed };

    void Advance() {
        // Frame times that add up to the length may fall short of it by rounding.
        constexpr double kSlack = 1e-6;
        elapsed += (inRealTime ? Time::RealDelta() : Time::Delta()) * timeScale;
        const bool ends = elapsed >= length - kSlack;
        // The end is applied as exactly 1, whatever the ease. A length of 0 ends on the first step
        // and so never reaches the division.
        apply(ends ? 1 : Eased(ease, static_cast<float>(elapsed / length)));
        // The call to apply may have killed the tween, in which case nothing may complete.
        if (!ends || state != State::Playing) return;

        // Set before the callbacks, so that the tween no longer counts as playing within them and
        // a Kill from there does nothing.
        state = State::Completed;
        if (onComplete) std::exchange(onComplete, {})();
        // The waiting routine goes on in this same update, after onComplete.
        if (const auto routine = std::exchange(waiter, {}).lock()) routine->Resume();
    }

    void Cancel() override {
        if (state != State::Playing) return;
        // Set first because cancelling the waiter may destroy its Awaiter, which calls Cancel
        // again; that second call must return at once.
        state = State::Killed;
        onComplete = {};
        if (const auto routine = std::exchange(waiter, {}).lock()) routine->Cancel();
    }

    State state = State::Playing;
    double length = 0;
    double elapsed = 0;
    float timeScale = 1;
    bool inRealTime = false;
    Ease ease = Ease::OutQuad;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::weak_ptr<RoutineTask> waiter;
};

namespace {

template <auto Get, auto Set, class T>
Tween TweenProperty(Node* node, T to, float seconds) {
    return Tween::To(
        node->Life(), to, seconds, [node] { return (node->*Get)(); },
        [node](T value) { (node->*Set)(value); });
}

Tween MoveOnAxis(Node* node, int axis, float to, float seconds) {
    const auto set = [node, axis](float value) {
        // The other axes are read afresh at every step, so MoveX and MoveZ can run on one node
        // together.
        Vec3 position = node->Position();
        position[axis] = value;
        node->SetPosition(position);
    };
    return Tween::To(
        node->Life(), to, seconds, [=] { return node->Position()[axis]; }, set);
}

}  // namespace

Tween Tween::Run(Scope& scope, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.m_task = std::make_shared<TweenTask>();
    tween.m_task->length = seconds;
    tween.m_task->apply = std::move(apply);
    TweenRunner::Instance().Add(tween.m_task);
    return tween.In(scope);
}

Tween Tween::Move(Node* node, Vec3 to, float seconds) {
    return TweenProperty<&Node::Position, &Node::SetPosition>(node, to, seconds);
}

Tween Tween::MoveX(Node* node, float to, float seconds) {
    return MoveOnAxis(node, 0, to, seconds);
}

Tween Tween::MoveZ(Node* node, float to, float seconds) {
    return MoveOnAxis(node, 2, to, seconds);
}

Tween Tween::LocalMove(Node* node, Vec3 to, float seconds) {
    return TweenProperty<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, seconds);
}

Tween Tween::MoveAlong(Node* node, std::vector<Vec3> waypoints, float seconds) {
    waypoints.insert(waypoints.begin(), node->Position());
    // Goes by distance, so waypoints that lie unevenly do not change the pace. A share outside 0
    // to 1, as the back eases give, stays at the curve's end.
    return Run(node->Life(), seconds, [node, curve = Curve::Smooth(waypoints)](float t) {
        node->SetPosition(curve.PointAt(t * curve.Length()));
    });
}

Tween Tween::Rotate(Node* node, Vec3 euler, float seconds) {
    return TweenProperty<&Node::Rotation, &Node::SetRotation>(node, FromEuler(euler), seconds);
}

Tween Tween::LocalRotate(Node* node, Vec3 euler, float seconds) {
    return TweenProperty<&Node::LocalRotation, &Node::SetLocalRotation>(node, FromEuler(euler),
                                                                        seconds);
}

Tween Tween::LookAt(Node* node, Vec3 point, float seconds) {
    constexpr float kOnTheSpot = 1e-3f;
    const Vec3 direction = point - node->Position();
    // There is no direction to turn to, but an idle tween still takes the full time, so
    // completions and waits come when expected.
    if (glm::length(direction) < kOnTheSpot) return Run(node->Life(), seconds, [](float) {});
    return TweenProperty<&Node::Rotation, &Node::SetRotation>(node, LookRotation(direction),
                                                              seconds);
}

Tween Tween::Scale(Node* node, Vec3 to, float seconds) {
    return TweenProperty<&Node::LocalScale, &Node::SetLocalScale>(node, to, seconds);
}

Tween Tween::SetEase(Ease ease) const {
    if (m_task) m_task->ease = ease;
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    if (m_task) m_task->timeScale = scale;
    return *this;
}

Tween Tween::InRealTime() const {
    if (m_task) m_task->inRealTime = true;
    return *this;
}

Tween Tween::In(Scope& scope) const {
    scope.Adopt(m_task);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    // Holds a single action, which a later call replaces. On a tween that is over the action is
    // dropped, not called.
    if (IsPlaying()) m_task->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return m_task && m_task->state == TweenTask::State::Playing;
}

void Tween::Kill() const {
    // The local copy keeps the task alive through Cancel, which may destroy the routine that holds
    // this Tween.
    if (const auto task = m_task) task->Cancel();
}

Tween::Awaiter::~Awaiter() {
    if (!m_task) return;
    // The waiter is let go first, so that Cancel does not turn back on the routine whose frame is
    // just being destroyed. After a completed wait Cancel does nothing.
    m_task->waiter.reset();
    m_task->Cancel();
}

bool Tween::Awaiter::await_ready() const {
    // A killed tween is not ready: the routine suspends and is then cancelled, rather than going
    // on as if the motion had finished.
    return !m_task || m_task->state == TweenTask::State::Completed;
}

void Tween::Awaiter::await_suspend(Routine::Frame frame) {
    RoutineTask* routine = frame.promise().task;
    // Without a condition the RoutineRunner never finds the routine due; the tween resumes it.
    routine->Await(frame, nullptr);
    m_task->waiter = routine->weak_from_this();
    // The routine is still executing here, so this only marks it as over, and RoutineTask::Resume
    // frees it afterwards.
    if (m_task->state == TweenTask::State::Killed) routine->Cancel();
}

void TweenRunner::Update() {
    // By index: a completion may start tweens, which begin with the next update.
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        // A tween may have been killed by one that advanced earlier in this loop; it stays listed
        // until the erase below, which keeps the indices steady.
        if (m_tasks[i]->state == TweenTask::State::Playing) m_tasks[i]->Advance();
    }
    std::erase_if(m_tasks, [](const auto& t) { return t->state != TweenTask::State::Playing; });
}

void TweenRunner::Clear() {
    for (const auto& task : std::exchange(m_tasks, {})) task->Cancel();
}

}  // namespace ham

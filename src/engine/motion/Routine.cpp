/*
 * Runs coroutines across frames. A Wait hands its frame and condition to the RoutineTask, and
 * RoutineRunner::Update resumes the tasks that are due. Nested routines share one task, whose
 * m_waiting is the innermost suspended frame, so resuming goes straight there and returns to the
 * callers as each one ends.
 */
#include "engine/motion/Routine.h"

#include "engine/core/Time.h"

namespace ham {
namespace {

/// Frame times that add up to a wait's length may fall short of it by rounding.
constexpr double kTimeSlack = 1e-6;

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace

// Goes on in the awaiting routine at once. For the outermost routine, or a cancelled task, control
// returns to RoutineTask::Resume instead.
std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame self) noexcept {
    const promise_type& promise = self.promise();
    if (promise.caller && !promise.task->IsOver()) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    RoutineTask* task = caller.promise().task;
    if (task->IsOver()) return std::noop_coroutine();
    // The awaited routine has not begun yet; it needs the task before its first wait registers
    // there.
    m_frame.promise().task = task;
    m_frame.promise().caller = caller;
    return m_frame;
}

RoutineTask::RoutineTask(Routine routine)
    : m_routine(std::move(routine)), m_waiting(m_routine.m_frame) {
    m_waiting.promise().task = this;
}

void RoutineTask::Cancel() {
    m_over = true;
    // A coroutine that is executing must not be destroyed, so Resume calls Cancel again once it
    // has suspended. Destroying the outer frame also destroys the awaited routines held in it.
    if (!m_executing) m_routine = {};
}

void RoutineTask::Resume() {
    if (m_over) return;
    m_executing = true;
    m_waiting.resume();
    m_executing = false;
    if (m_over || m_routine.m_frame.done()) Cancel();
}

void RoutineTask::Await(Routine::Frame frame, std::function<bool()> isDue) {
    m_waiting = frame;
    m_isDue = std::move(isDue);
    m_waitingSince = Time::Frame();
}

bool RoutineTask::IsDue() const {
    // The frame check makes a wait last until a later frame even if its condition holds already.
    return !m_over && m_isDue && m_waitingSince != Time::Frame() && m_isDue();
}

Wait NextFrame() {
    return Wait{[] { return true; }};
}

Wait Seconds(float seconds) {
    return Wait{[end = Time::Now() + seconds - kTimeSlack] { return Time::Now() >= end; }};
}

Wait RealSeconds(float seconds) {
    return Wait{[end = Time::RealNow() + seconds - kTimeSlack] { return Time::RealNow() >= end; }};
}

Routine WaitUntil(std::function<bool()> condition) {
    if (!condition()) co_await Wait{condition};
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto task = m_task.lock()) task->Cancel();
}

Wait RoutineHandle::operator co_await() const {
    return Wait{[handle = *this] { return !handle.IsRunning(); }};
}

RoutineHandle StartRoutine(Scope& scope, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    // Comes before the first Resume, so that cancelling the scope during that first stretch
    // reaches the task.
    scope.Adopt(task);
    RoutineRunner::Instance().Add(task);
    task->Resume();
    return RoutineHandle{task};
}

RoutineHandle After(Scope& scope, float seconds, std::function<void()> action) {
    return StartRoutine(scope, CallAfter(seconds, std::move(action)));
}

void RoutineRunner::Update() {
    // By index: a routine may start others.
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        if (m_tasks[i]->IsDue()) m_tasks[i]->Resume();
    }
    std::erase_if(m_tasks, [](const auto& task) { return task->IsOver(); });
}

void RoutineRunner::Clear() {
    // The list is emptied first, so that nothing a cancelled routine sets off can disturb the
    // loop.
    for (const auto& task : std::exchange(m_tasks, {})) task->Cancel();
}

}  // namespace ham

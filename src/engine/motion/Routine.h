#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Scope.h"

namespace ham {

class RoutineTask;

/// A coroutine that waits across frames. It can co_await Seconds, RealSeconds, NextFrame, Until,
/// a Tween, another Routine (which then is part of this one), or the RoutineHandle of one started
/// apart. Take parameters by value, and never make a capturing lambda a Routine: neither a
/// reference nor a capture outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        /// The routine that awaits this one.
        Frame caller;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame self) noexcept;
        };

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return !m_frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// A started routine, with what it is waiting for.
class RoutineTask final : public Task, public std::enable_shared_from_this<RoutineTask> {
public:
    explicit RoutineTask(Routine routine);

    bool IsOver() const { return m_over; }
    /// A routine that is stopped while it runs goes on to its next wait, and ends there.
    void Cancel() override;
    void Resume();

    /// Resumes `frame` in a later frame in which `isDue` holds; with none, only Resume does.
    void Await(Routine::Frame frame, std::function<bool()> isDue);
    bool IsDue() const;

private:
    Routine m_routine;
    Routine::Frame m_waiting;
    std::function<bool()> m_isDue;
    int64_t m_waitingSince = 0;
    bool m_executing = false;
    bool m_over = false;
};

/// Waits at least until the next frame, and then until `isDue` holds.
class Wait : public std::suspend_always {
public:
    explicit Wait(std::function<bool()> isDue) : m_isDue(std::move(isDue)) {}
    void await_suspend(Routine::Frame frame) {
        frame.promise().task->Await(frame, std::move(m_isDue));
    }

private:
    std::function<bool()> m_isDue;
};

Wait NextFrame();
/// In game time.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

Routine WaitUntil(std::function<bool()> condition);

/// Goes on at once when the condition holds already.
template <class F>
Routine Until(F condition) {
    // GCC 12 destroys a lambda that is written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<F>, "capture by reference");
    return WaitUntil(condition);
}

/// Refers to a started routine without keeping it alive. An empty one counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// Runs `routine` up to its first wait, and from then on until it ends or `scope` is cancelled.
RoutineHandle StartRoutine(Scope& scope, Routine routine);
/// Calls `action` after `seconds` of game time, unless `scope` is cancelled first.
RoutineHandle After(Scope& scope, float seconds, std::function<void()> action);

class RoutineRunner : public Singleton<RoutineRunner> {
public:
    void Add(std::shared_ptr<RoutineTask> task) { m_tasks.push_back(std::move(task)); }
    void Update();
    void Clear();
    size_t Count() const { return m_tasks.size(); }

private:
    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

}  // namespace ham

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Routine.h"

namespace ham {

class Node;
class TweenTask;

/// Refers to a change that plays over time. Every call is safe on an empty or finished one.
///
/// A tween eases out quadratically, reads its start value on its first update, and runs on hidden
/// nodes too. One on a node belongs to that node's Life. A killed tween calls nothing.
class Tween {
public:
    Tween() = default;

    static Tween Move(Node* node, Vec3 to, float seconds);
    static Tween MoveX(Node* node, float to, float seconds);
    static Tween MoveZ(Node* node, float to, float seconds);
    static Tween LocalMove(Node* node, Vec3 to, float seconds);
    /// On a smooth curve from where the node is through `waypoints`.
    static Tween MoveAlong(Node* node, std::vector<Vec3> waypoints, float seconds);
    /// Rotations go the short way round.
    static Tween Rotate(Node* node, Vec3 euler, float seconds);
    static Tween LocalRotate(Node* node, Vec3 euler, float seconds);
    /// Turns the node's z axis towards a point; not at all when it stands on that point.
    static Tween LookAt(Node* node, Vec3 point, float seconds);
    static Tween Scale(Node* node, Vec3 to, float seconds);

    /// Calls `apply` with the eased progress, the last time with exactly 1.
    static Tween Run(Scope& scope, float seconds, std::function<void(float)> apply);

    /// Changes any float, vector, rotation or colour through its getter and setter.
    template <class T, class Get, class Set>
    static Tween To(Scope& scope, T to, float seconds, Get get, Set set) {
        return Run(scope, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : Blend(*from, to, t));
        });
    }

    Tween SetEase(Ease ease) const;
    Tween Linear() const { return SetEase(Ease::Linear); }
    /// Its own speed, on top of the game's; it can be changed while it plays.
    Tween SetTimeScale(float scale) const;
    /// Ignores the game's time scale.
    Tween InRealTime() const;
    /// Ends with `scope` as well.
    Tween In(Scope& scope) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsPlaying() const;
    void Kill() const;

    /// A routine that awaits a tween shares its fate: it goes on when the tween completes, is
    /// stopped when the tween is killed, and kills the tween when it is stopped itself.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<TweenTask> task) : m_task(std::move(task)) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter();

        bool await_ready() const;
        void await_suspend(Routine::Frame frame);
        void await_resume() const {}

    private:
        std::shared_ptr<TweenTask> m_task;
    };
    Awaiter operator co_await() const { return Awaiter{m_task}; }

private:
    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        return from + (to - from) * t;
    }
    static Quat Blend(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }
    static Color Blend(const Color& from, const Color& to, float t) { return Mix(from, to, t); }

    std::shared_ptr<TweenTask> m_task;
};

class TweenRunner : public Singleton<TweenRunner> {
public:
    void Add(std::shared_ptr<TweenTask> task) { m_tasks.push_back(std::move(task)); }
    void Update();
    void Clear();
    size_t Count() const { return m_tasks.size(); }

private:
    std::vector<std::shared_ptr<TweenTask>> m_tasks;
};

}  // namespace ham

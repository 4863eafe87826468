#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/motion/Routine.h"
#include "world/product/PigProxy.h"

namespace ham {

class ExcavatorView;
class Particles;
class PathMoveProxy;

/// A pig's way through a stun station: the worker fetches it from the pen, the shock room stuns it,
/// and the hook lifts it to the lines. On a fast station catches overlap. Each then keeps its own
/// pig, and waits its turn for the worker, the room and the hook.
class CatchSequence {
public:
    /// `model` is the station's unlocked model, which holds the worker and the way points.
    CatchSequence(ExcavatorView& station, Node* model);

    void CatchPig();
    /// A hook somewhere in the plant has come down.
    void OnHookDownOver(const Node* hook);
    /// Ends every catch, and returns its pig or carcass to the pool.
    void ClearData();

private:
    enum class Stage { Worker, ShockRoom, Hook };

    struct Catch {
        Stage stage = Stage::Worker;
        /// The pig until the shock, and its carcass from then on.
        std::unique_ptr<PigProxy> pig;
        PathMoveProxy* carcass = nullptr;
    };

    Routine Run(Catch* job);
    Routine Fetch(Catch* job);
    /// The worker lifts the pig and carries it home.
    Routine OnCatchPig(Catch* job);
    /// He puts it down on the belt.
    Routine SendPig(PigProxy* pig);
    /// The shock, which holds the carcass in the room until the bar is half full.
    Routine CoOutMoveDelay(Catch* job);
    Routine Lift(PathMoveProxy* carcass);

    /// Waits until the catch before `job` is past `stage`, and then moves `job` there.
    Routine Enter(Catch* job, Stage stage);
    Routine WalkTo(Vec3 point, float seconds);
    Routine SlideTo(Node* body, const Node* point, float hurry);
    void SwapForCarcass(Catch& job);
    void SetElec(PathMoveProxy& carcass, bool on);
    /// The length of a turn, a lift or a drop at the station's present speed.
    float ShortTime() const;

    ExcavatorView& m_station;
    Node* m_model;
    Node* m_man;
    Animator* m_manAnim;
    Node* m_hands;
    Node* m_standPos;
    Node* m_enterPos;
    Node* m_elecPos;
    Node* m_endPos;
    Node* m_upPos;
    std::array<Particles*, 2> m_elecFX;
    std::vector<Animator*> m_hookAnim;

    /// Oldest first, which is also the order in which they finish.
    std::deque<Catch> m_catches;
    bool m_isHookDown = false;
    Scope m_scope;
};

}  // namespace ham

#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/logistics/CarcassBody.h"
#include "world/logistics/PathState.h"

namespace ham {

class Path;

/// The two paths of a hook line or a lane: the one that carcasses queue on, then the way out.
using PathPair = std::array<const Path*, 2>;

/// The pair that `line` and its first child carry.
PathPair PathsOf(const Node* line);

/// Moves one carcass along the overhead tracks and runs its peel and cut timers. It reports the end
/// of each stage with `FreshMovePath`, and whoever holds the carcass then chooses the next.
/// Carcasses travel from the end of a path towards its start, except on the zip line.
class PathMoveProxy : public Component {
public:
    /// `offset` is the spacing of the queue, and `index` the place in it.
    void SetPath(const Path* path, float offset, int index);
    /// Joins line or lane number `key`.
    void SetPath(int key, const PathPair& pathList, float offset, int index);
    int PathIndex() const { return m_pathIndex; }
    int Index() const { return m_index; }
    void FreshIndex(int index) { m_index = index; }

    PathState State() const { return m_state; }
    PathState PreState() const { return m_preState; }
    void FreshState(PathState state);

    void PlayElec(bool on) { m_body->PlayElec(on); }
    void PlayBend() { m_body->PlayBend(); }

    /// One of its pieces has left the hall. After the last the carcass clears itself.
    void OnMeatFinish();
    /// The pieces that have yet to leave the hall.
    int MeatLeft() const;
    /// Returns the carcass to the pool, as good as new.
    void ClearData();

private:
    /// How far the machines have got with this carcass.
    struct Work {
        /// Shared by the peel and the cut.
        float curTime = 0;
        float targetTime = 0;
        /// Seconds since the last wound or bone, and between two of them.
        float sinceMark = 0;
        float perMark = 0;
        int rubbishIndex = 0;
        bool isSkinOut = false;
        int finishMeatNum = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void StartAtEndOf(const Path* path, float speed);
    void EnterToPeel();
    void EnterPeel();
    void EnterCut();
    void EnterOutCut();
    void EnterZipLine();
    void StartTimer(float speed);
    void ShowHook(Vec3 angles);

    float QueueLimit() const { return m_pigOffset * static_cast<float>(m_index); }
    void GlideTo(float limit);
    void FacePath(float yawOffset);
    void UpdateLane(float limit);
    void UpdatePeel();
    void UpdateCut();
    void UpdateZipLine();
    /// Runs the timer of the wounds or the bones; true when the next is due.
    bool IsMarkDue();
    void ReportStageEnd();

    void GetCutRubbish();
    Routine CoMoveDelay();

    std::optional<CarcassBody> m_body;
    PathState m_state = PathState::Idle;
    PathState m_preState = PathState::Start;
    const Path* m_path = nullptr;
    PathPair m_pathList{};
    int m_pathIndex = 0;
    int m_index = 0;
    float m_pigOffset = 0;
    float m_curDis = 0;
    /// Units a second on a track, timer units a second in a machine.
    float m_speed = 0;
    Work m_work;
};

}  // namespace ham

/*
 * Takes one carcass through the hall as a state machine, from the truck through peeling and
 * cutting until its pieces have left. FreshState enters a stage by setting its path, speed, timer
 * and looks, and OnUpdate then advances that stage each frame. At the end of most stages the
 * carcass sends FreshMovePath with itself and leaves the next step to the listeners. The paths
 * have to be given through SetPath before the state that reads them is entered. m_curDis is the
 * place on m_path, running down to 0 on the lanes but up to the full length on the zip line.
 * ClearData returns the object to its pool and resets it for the next carcass.
 */
#include "world/logistics/PathMoveProxy.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Path.h"
#include "engine/motion/Tween.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/logistics/SimpleMoveProxy.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/product/ProductMgr.h"

namespace ham {
namespace {

constexpr float kSpeed = 2;
constexpr float kTutorialLaneFactor = 3;
constexpr float kTutorialLoadingFactor = 2.5f;
constexpr float kZipSpacing = 1.5f;

constexpr float kWorkTime = 20;
constexpr float kTutorialWorkTime = 5;
constexpr float kBonesPerCut = 3;
constexpr float kBoneDropTime = 0.2f;
constexpr float kPieceInterval = 1;
constexpr float kFollowView = 30;

constexpr float kTurnTime = 0.2f;
/// The share of the way to its heading that a carcass swings in a second.
constexpr float kSwingRate = 14;
constexpr float kLaneYaw = -90;
constexpr float kZipYaw = -180;
constexpr Vec3 kLaneHookAngles{90, 180, 0};
constexpr Vec3 kZipHookAngles{180, 270, 90};

constexpr Vec3 Hanging(float yaw) {
    return {-90, 0, yaw};
}

float LaneSpeed() {
    // 2 units a second, or 2 * 3 = 6 in the base tutorial. It is read when a stage begins, so a
    // carcass midway keeps its speed when the tutorial ends.
    return kSpeed * (TutorialMgr::Instance().InBaseTutorial() ? kTutorialLaneFactor : 1);
}

float StunSpeed() {
    ProductMgr& product = ProductMgr::Instance();
    const float boost =
        ADUpMgr::Instance().CountSpeedMul(ADUpType::ExcavatorUp, false, product.ExcavatorSpeedUp());
    return boost * product.CurProductInfo()->GetValue(ProductDataType::ExcavatorSpeed);
}

float MachineSpeed(MachineDataType type) {
    // The value is a bonus on top of 1: 0.5 gives speed 1.5, which gets through 20 seconds of work
    // in about 13.3.
    return MachineMgr::Instance().CurMachineInfo()->GetValue(type) + 1;
}

Routine DropDownChute(Node* bone, const Path* chute) {
    ToolMgr::ActiveAnim(bone, kBoneDropTime);
    co_await Tween::Move(bone, chute->ClosestPoint(bone->Position()), kBoneDropTime);
    auto* mover = Util::AddMissingComponent<SimpleMoveProxy>(bone);
    mover->SetPath(
        chute, [mover] { mover->Clear(); }, false);
}

}  // namespace

HAM_COMPONENT(PathMoveProxy);

PathPair PathsOf(const Node* line) {
    // The line's own path is the way in, [0], and its first child's is the way out, [1].
    return {line->Get<Path>(), line->Child(0)->Get<Path>()};
}

void PathMoveProxy::OnCreate() {
    m_body.emplace(GetNode());
    m_body->Reset();
}

void PathMoveProxy::SetPath(const Path* path, float offset, int index) {
    // Start and AuToMove read m_path as it stands when they are entered. m_curDis still belongs to
    // the old path until then, so FreshState should follow directly.
    m_path = path;
    m_pigOffset = offset;
    m_index = index;
}

void PathMoveProxy::SetPath(int key, const PathPair& pathList, float offset, int index) {
    m_pathIndex = key;
    m_pathList = pathList;
    m_pigOffset = offset;
    m_index = index;
}

void PathMoveProxy::OnMeatFinish() {
    // Counts the pieces that have arrived and clears the carcass on the last: with four pieces, on
    // the fourth call. Each piece must be counted once.
    if (++m_work.finishMeatNum == std::ssize(m_body->Pieces())) ClearData();
}

int PathMoveProxy::MeatLeft() const {
    return static_cast<int>(m_body->Pieces().size()) - m_work.finishMeatNum;
}

void PathMoveProxy::ClearData() {
    InstantiateMgr::Instance().RecoveryObject(GetNode());
    FreshState(PathState::Idle);
    // Set after FreshState, which has just stored the old state here.
    m_preState = PathState::Start;
    m_pathIndex = 0;
    m_index = 0;
    m_work = {};
    m_body->Reset();
}

void PathMoveProxy::FreshState(PathState state) {
    // Entering the current state again does nothing: the timer and the place on the path aren't
    // reset, even after a new SetPath.
    if (state == m_state) return;
    m_preState = m_state;
    m_state = state;

    switch (state) {
        case PathState::Idle:
            m_body->Hook()->SetActive(false);
            m_path = nullptr;
            m_pathList = {};
            break;
        case PathState::Start:
            StartAtEndOf(m_path, StunSpeed());
            ShowHook(kLaneHookAngles);
            break;
        case PathState::ToOutWait: StartAtEndOf(m_pathList[0], StunSpeed()); break;
        case PathState::ToDown: StartAtEndOf(m_pathList[1], StunSpeed()); break;
        case PathState::ToPeel: EnterToPeel(); break;
        case PathState::Peel: EnterPeel(); break;
        case PathState::OutPeel:
            StartAtEndOf(m_pathList[1], LaneSpeed());
            Send::SendMsg(SendType::SetPeelStart, m_pathIndex, false);
            break;
        case PathState::ToCut: StartAtEndOf(m_pathList[0], LaneSpeed()); break;
        case PathState::Cut: EnterCut(); break;
        case PathState::OutCut: EnterOutCut(); break;
        case PathState::Out: StartAtEndOf(m_path, kSpeed); break;
        case PathState::OutDown: ReportStageEnd(); break;
        case PathState::AuToMove: EnterZipLine(); break;
        case PathState::Down:
        case PathState::OutMove: break;
    }
}

void PathMoveProxy::StartAtEndOf(const Path* path, float speed) {
    m_path = path;
    // Lane paths are travelled backwards, from their full length down to 0. With a null path the
    // carcass stays put, since OnUpdate returns early.
    m_curDis = path ? path->Length() : 0;
    m_speed = speed;
}

void PathMoveProxy::EnterToPeel() {
    ShowHook(kLaneHookAngles);
    StartAtEndOf(m_pathList[0], LaneSpeed());
    if (m_path && m_preState == PathState::AuToMove) {
        // From the zip line it joins the lane at the point nearest to where it hangs, instead of
        // jumping to the far end.
        m_curDis = m_path->ClosestDistance(GetNode()->Position());
    }
}

void PathMoveProxy::EnterPeel() {
    Tween::LocalRotate(GetNode(), Hanging(0), kTurnTime);
    m_body->ShowSkinned();
    StartTimer(MachineSpeed(MachineDataType::PeelSpeed1));
    m_work.perMark = m_work.targetTime / static_cast<float>(m_body->WoundCount());
    Send::SendMsg(SendType::SetPeelStart, m_pathIndex, true);
}

void PathMoveProxy::EnterCut() {
    m_body->TurnOver();
    StartTimer(MachineSpeed(MachineDataType::CutSpeed1));
    // Real seconds between bones. At speed 2 a cut of 20 lasts 10 seconds, so a bone is due about
    // every 3.3, and the third falls when the cut ends.
    m_work.perMark = m_work.targetTime / m_speed / kBonesPerCut;
    Send::SendMsg(SendType::SetCutStart, m_pathIndex, true);
}

void PathMoveProxy::EnterOutCut() {
    // Must come first, as the camera and CoMoveDelay work with the pieces. OnUpdate does nothing
    // in OutCut, so the carcass stands still while they leave.
    m_body->SetMeatMove();
    if (TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::ProductFollow) {
        Send::SendMsg(SendType::TryCameraLook, m_body->Pieces().front(), kFollowView);
    }
    StartRoutine(GetNode()->Life(), CoMoveDelay());
    Send::SendMsg(SendType::SetCutStart, m_pathIndex, false);
}

void PathMoveProxy::EnterZipLine() {
    m_pigOffset = kZipSpacing;
    // The zip line is travelled forwards from 0. m_path must already be set, and the offset given
    // to SetPath is replaced by the zip line's own spacing.
    m_curDis = 0;
    m_speed = kSpeed;
    ShowHook(kZipHookAngles);
    PlayBend();
}

void PathMoveProxy::StartTimer(float speed) {
    m_speed = speed;
    // curTime is left alone on purpose: a carcass that found the cut lanes full arrives with its
    // peel time still on it and is cut at once.
    m_work.targetTime = TutorialMgr::Instance().MachineGuideCheck() ? kTutorialWorkTime : kWorkTime;
    m_work.sinceMark = 0;
}

void PathMoveProxy::ShowHook(Vec3 angles) {
    m_body->Hook()->SetLocalEuler(angles);
    m_body->Hook()->SetActive(true);
}

void PathMoveProxy::OnUpdate() {
    if (!m_path) return;

    switch (m_state) {
        case PathState::Start:
            // Start passes into ToOutWait by itself, without a report, on the frame after it
            // reaches the end.
            if (m_curDis <= 0) return FreshState(PathState::ToOutWait);
            return GlideTo(0);
        case PathState::ToOutWait: return GlideTo(QueueLimit());
        case PathState::ToDown: return GlideTo(0);
        case PathState::ToPeel:
        case PathState::ToCut: return UpdateLane(QueueLimit());
        case PathState::OutPeel: return UpdateLane(0);
        case PathState::Peel: return UpdatePeel();
        case PathState::Cut: return UpdateCut();
        case PathState::AuToMove: return UpdateZipLine();
        default: return;
    }
}

void PathMoveProxy::GlideTo(float limit) {
    // It only ever moves towards 0, so a limit that grows makes it wait, not back up.
    if (m_curDis <= limit) return;
    const float haste = TutorialMgr::Instance().TrunckGuideCheck() ? kTutorialLoadingFactor : 1;
    // Stops exactly on the limit: 0.05 to go with a step of 0.1 gives 0, which the test for 0 in
    // UpdateLane relies on.
    m_curDis = std::max(m_curDis - haste * m_speed * Time::Delta(), limit);
    GetNode()->SetPosition(m_path->PointAt(m_curDis));
}

// It swings round rather than snaps, since it comes from a truck or a machine facing any way.
void PathMoveProxy::FacePath(float yawOffset) {
    const Quat heading = FromEuler(Hanging(ToEuler(m_path->RotationAt(m_curDis)).y + yawOffset));
    // At 60 frames a second the share is about 0.23. On a frame longer than 1/14 second it is
    // capped at 1, so the turn can't overshoot.
    const float share = std::min(kSwingRate * Time::Delta(), 1.0f);
    GetNode()->SetLocalRotation(glm::slerp(GetNode()->LocalRotation(), heading, share));
}

void PathMoveProxy::UpdateLane(float limit) {
    // Only the carcass at the very end reports, and it does so each frame until a listener moves
    // it on. The report can change state and path right away, so the old limit no longer holds
    // after it.
    if (m_curDis == 0 && limit == 0) {
        ReportStageEnd();
        // From a peel lane's exit it goes on to a cut lane without a pause.
        if (m_state != PathState::ToCut) return;
        limit = QueueLimit();
    }
    GlideTo(limit);
    FacePath(kLaneYaw);
}

void PathMoveProxy::UpdatePeel() {
    if (m_work.isSkinOut) return;

    // Capped so that the comparison below is exact and the fill never passes 1.
    m_work.curTime = std::min(m_work.curTime + m_speed * Time::Delta(), m_work.targetTime);
    if (m_work.curTime == m_work.targetTime) {
        m_work.isSkinOut = true;
        m_body->DropSkin();
        Send::SendMsg(SendType::SetPeelStart, m_pathIndex, false);

        // A peel never waits for the cut lanes. When they are full the carcass keeps its finished
        // timer and so is cut at once, which is what bounds their queues.
        const bool cutLanesFull = MachineViewMgr::Instance().CutMaxCheck();
        Tween::LocalRotate(GetNode(), Hanging(cutLanesFull ? 90 : -90), kTurnTime);
        if (cutLanesFull) return;
        // The cut will start from 0, and the message below empties the lane's bar.
        m_work.curTime = 0;
    } else if (IsMarkDue()) {
        m_body->ShowNextWound();
    }
    Send::SendMsg(SendType::FreshPeelFill, m_pathIndex, m_work.curTime / m_work.targetTime);
}

void PathMoveProxy::UpdateCut() {
    m_work.curTime += m_speed * Time::Delta();
    if (m_work.curTime >= m_work.targetTime) {
        // Cleared before the report, so the end is reported once and not on every frame that
        // follows. The last message then shows an empty bar.
        m_work.curTime = 0;
        ReportStageEnd();
        GetCutRubbish();
        m_body->Shake();
    } else if (IsMarkDue()) {
        GetCutRubbish();
    }
    Send::SendMsg(SendType::FreshCutFill, m_pathIndex, m_work.curTime / m_work.targetTime);
}

void PathMoveProxy::UpdateZipLine() {
    const float length = m_path->Length();
    const float place = length - QueueLimit();
    if (m_curDis < place) m_curDis += m_speed * Time::Delta();

    // While the hall has no room, the whole queue keeps one place back.
    const bool accepted = MachineViewMgr::Instance().CanSetAutoToPeel(this);
    // On a line of length 10 with a queue limit of 3 the place is 7, or 5.5 while the hall is
    // full. The floor of 0 holds those whose place would lie before the start of the line.
    m_curDis = std::min(m_curDis, std::max(accepted ? place : place - m_pigOffset, 0.0f));
    GetNode()->SetPosition(m_path->PointAt(m_curDis));
    FacePath(kZipYaw);
    if (m_curDis == length) ReportStageEnd();
}

bool PathMoveProxy::IsMarkDue() {
    // Changes the count as well as testing it, so it may be called just once a frame.
    m_work.sinceMark += Time::Delta();
    if (m_work.sinceMark < m_work.perMark) return false;
    m_work.sinceMark = 0;
    return true;
}

void PathMoveProxy::ReportStageEnd() {
    Send::SendMsg(SendType::FreshMovePath, this);
}

// The bone becomes the chute's child, where the hall finds it when it is cleared.
void PathMoveProxy::GetCutRubbish() {
    const Path* chute = MachineViewMgr::Instance().GetRubbishPath(m_pathIndex);
    if (!chute) return;
    // The first bone of a carcass is of kind 2, later ones are 1 or 2 at random.
    const int kind = m_work.rubbishIndex++ == 0 ? 2 : ToolMgr::RangeWithMax(1, 2);
    Node* bone = InstantiateMgr::Instance().GetFromObjectPool("Meat", fmt::format("Bone_{}", kind));
    if (!bone) return;

    bone->SetParent(chute->GetNode());
    bone->SetPosition(GetNode()->Position());
    bone->SetEuler({0, Random::Range(0, 360), 0});
    bone->SetActive(true);
    // Runs on the bone's life, not the carcass's, so the bone can go on falling after the carcass
    // is cleared.
    StartRoutine(bone->Life(), DropDownChute(bone, chute));
}

Routine PathMoveProxy::CoMoveDelay() {
    for (Node* piece : m_body->Pieces()) {
        const auto report = [this, piece] {
            Send::SendMsg(SendType::FreshSkinMove, piece, PathState::OutDown, this);
        };
        // The pieces set off a second apart, and each reports for itself on arrival. m_pathList
        // has to stay set until the last has gone, and entering Idle empties it.
        Util::AddMissingComponent<SimpleMoveProxy>(piece)->SetPath(m_pathList[1], report, true);
        co_await Seconds(kPieceInterval);
    }
}

}  // namespace ham

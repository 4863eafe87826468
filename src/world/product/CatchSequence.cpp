/*
 * Takes each pig from the pen through the worker's hands, the shock room and the hook to the line.
 * CatchPig starts one coroutine for each catch, and several overlap: while one pig is in the shock
 * room, the worker can fetch the next. Enter keeps them apart, as a catch waits there until the
 * one ahead has left the stage. The hook's animation reports back through OnHookDownOver, on which
 * Lift waits. Speed shortens most moves, within limits, and the station's Hurry shortens some
 * further.
 */
#include "world/product/CatchSequence.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/render/Particles.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"
#include "world/logistics/PathMoveProxy.h"
#include "world/product/ExcavatorView.h"
#include "world/scene/CatchPosProxy.h"

namespace ham {
namespace {

// The pig's pose in the worker's hands, on the belt, and once it has keeled over.
constexpr Vec3 kCatchPos{0.184f, 0.156f, 0.19f};
constexpr Vec3 kCatchRot{-18.42f, -73.49f, 81.73f};
constexpr Vec3 kPortRot{0, -180, 0};
constexpr Vec3 kStunnedRot{0, -180, -90};
constexpr float kHangingPitch = -90;
/// How far the shock jolts the carcass forward.
constexpr Vec3 kShockJolt{0, 0, -0.4f};

// Times are those at speed 1, at which the worker and the belt make one unit a second.
constexpr float kShortTime = 0.5f;
constexpr float kShortestMove = 0.2f;
constexpr float kShortestWalk = 1;
constexpr float kWalkBackTime = 1.5f;
constexpr float kLongestWalkBack = 2;

constexpr float kShakeTime = 0.1f;
constexpr float kKeelOverDelay = 0.2f;
/// The station's progress up to which the shock lasts.
constexpr float kElecTimeRate = 0.5f;

constexpr float kHookGripTime = 0.2f;
constexpr float kSwingUpTime = 0.5f;
/// The hook rises for this share of its clip, and a little longer.
constexpr float kLiftShare = 0.5f;
constexpr float kLiftExtra = 0.1f;

/// A higher speed shortens a move down to `shortest`; a lower one never lengthens it.
float TravelTime(float distance, float speed, float shortest) {
    // For distance 4 and shortest 1, speed 2 gives 2 seconds, speed 8 gives 1 and speed 0.5 gives
    // 4. Under the shortest time the inner max matters: std::clamp needs an upper bound that is
    // not below the lower.
    return std::clamp(distance / speed, shortest, std::max(distance, shortest));
}

/// A carcass's first child.
Node* ModelOf(const Node* carcass) {
    return Util::OrStandIn(carcass->Child(0));
}

Node* HandsOf(Node* man) {
    const CatchPosProxy* hands = man->GetBelow<CatchPosProxy>();
    if (!hands) Log::Error("{} has no hands", man->FullPath());
    // Without hands the pig is carried by the worker's own node.
    return hands ? hands->GetNode() : man;
}

}  // namespace

// m_man must be declared before m_manAnim and m_hands, which are made from it, since members are
// initialised in the order of their declaration.
CatchSequence::CatchSequence(ExcavatorView& station, Node* model)
    : m_station(station),
      m_model(model),
      m_man(Util::GetChildControl(model, "man")),
      m_manAnim(Util::GetChildControl<Animator>(m_man, "anim")),
      m_hands(HandsOf(m_man)),
      m_standPos(Util::GetChildControl(model, "standPos")),
      m_enterPos(Util::GetChildControl(model, "enterPos")),
      m_elecPos(Util::GetChildControl(model, "elecPos")),
      m_endPos(Util::GetChildControl(model, "endPos")),
      m_upPos(Util::GetChildControl(model, "upPos")),
      m_elecFX{Util::GetChildControl<Particles>(model, "Shockroom/ElecFX_1"),
               Util::GetChildControl<Particles>(model, "Shockroom/ElecFX_2")},
      m_hookAnim(Util::GetChildControl(model, "door")->GetAllBelow<Animator>()) {
    for (Animator* hook : m_hookAnim) hook->SetEnabled(false);
}

void CatchSequence::CatchPig() {
    // The routine keeps this pointer across its waits, so the container must not move its elements
    // when others are added or popped.
    StartRoutine(m_scope, Run(&m_catches.emplace_back()));
}

void CatchSequence::OnHookDownOver(const Node* hook) {
    // Reports from hooks that are not this station's leave Lift waiting.
    if (std::ranges::count(m_hookAnim, hook, &Animator::GetNode) > 0) m_isHookDown = true;
}

void CatchSequence::ClearData() {
    // The routines go first, since they hold pointers into the catches that are cleared next.
    m_scope.Cancel();
    for (Catch& job : m_catches) {
        if (job.pig) job.pig->ClearData();
        if (job.carcass) job.carcass->ClearData();
    }
    m_catches.clear();

    m_man->SetPosition(m_standPos->Position());
    for (Animator* hook : m_hookAnim) {
        hook->Restart();
        hook->SetEnabled(false);
    }
}

Routine CatchSequence::Run(Catch* job) {
    co_await Enter(job, Stage::Worker);
    co_await Fetch(job);

    // The worker holds the pig until the room is free.
    co_await Enter(job, Stage::ShockRoom);
    co_await SendPig(job->pig.get());
    co_await SlideTo(job->pig->Trans(), m_elecPos, 1);
    co_await CoOutMoveDelay(job);

    co_await Enter(job, Stage::Hook);
    // The shock effects stay on while the carcass waits for the hook. They stop here, before the
    // next pig has come into the room.
    SetElec(*job->carcass, false);
    co_await SlideTo(job->carcass->GetNode(), m_endPos, m_station.Hurry());
    co_await Lift(job->carcass);

    // The pop destroys the job, so the carcass is copied out first. This job is the front one, as
    // the hook is the last stage and is entered in order.
    PathMoveProxy* carcass = job->carcass;
    m_catches.pop_front();
    m_station.SetPigToLine(carcass);
}

Routine CatchSequence::Fetch(Catch* job) {
    PigPen& pen = m_station.Pen();
    co_await Until([&pen] { return pen.HasPig(); });
    job->pig = pen.Select();
    Node* pig = job->pig->Trans();

    const Vec3 spot{pig->Position().x, m_man->Position().y, pig->Position().z};
    const float distance = glm::distance(m_man->Position(), spot);
    co_await WalkTo(spot, TravelTime(distance, m_station.Speed(), kShortestWalk));
    co_await OnCatchPig(job);
}

Routine CatchSequence::OnCatchPig(Catch* job) {
    Node* pig = job->pig->Trans();
    job->pig->OnLift();
    m_manAnim->SetBool("take", true);
    // The pose that follows is relative to the hands, so the parent has to change first.
    pig->SetParent(m_hands);
    Tween::LocalRotate(pig, kCatchRot, ShortTime());
    co_await Tween::LocalMove(pig, kCatchPos, ShortTime());

    // Speed 1 gives 1.5 seconds, speed 3 is held at 1 and speed 0.5 at 2.
    const float back = kWalkBackTime / m_station.Speed();
    co_await WalkTo(m_standPos->Position(), std::clamp(back, kShortestWalk, kLongestWalkBack));
}

Routine CatchSequence::SendPig(PigProxy* pig) {
    Node* body = pig->Trans();
    const Vec3 entry = m_enterPos->Position();
    m_manAnim->SetBool("take", false);
    pig->OnPutDown();
    // Off the hands, the pig no longer follows the worker when he leaves for the next one.
    body->SetParent(m_model);
    Tween::LocalRotate(body, kPortRot, ShortTime());
    co_await Tween::Move(body, {m_model->Position().x, entry.y, entry.z}, ShortTime());
}

Routine CatchSequence::CoOutMoveDelay(Catch* job) {
    const float hurry = m_station.Hurry();
    SwapForCarcass(*job);
    Node* body = job->carcass->GetNode();
    Node* model = ModelOf(body);
    SetElec(*job->carcass, true);
    ToolMgr::PlayShake(model, kShakeTime);
    co_await Seconds(kKeelOverDelay);

    // It keels over onto its side, about the model's node, which comes to lie by the shock point.
    const Vec3 lying{m_elecPos->Position().x + model->LocalPosition().y, body->Position().y,
                     body->Position().z};
    // With the shock point at x 2 and the model 0.5 above its body's origin, the body goes to x
    // 2.5, because the turn swings the model towards -x.
    Tween::Move(body, lying, ShortTime() / hurry).Linear();
    co_await Tween::Rotate(body, kStunnedRot, ShortTime()).Linear();

    // Once a later catch has begun, the bar is that one's: this one's half is long past.
    co_await Until(
        [this, job] { return job != &m_catches.back() || m_station.Progress() >= kElecTimeRate; });
}

Routine CatchSequence::Lift(PathMoveProxy* carcass) {
    // Reset before the hooks restart, or the report of the last lift would end the wait at once.
    m_isHookDown = false;
    for (Animator* hook : m_hookAnim) {
        hook->SetEnabled(true);
        hook->Restart();
    }
    co_await Until([this] { return m_isHookDown; });
    carcass->PlayBend();
    co_await Seconds(kHookGripTime);

    Node* body = carcass->GetNode();
    const Vec3 lying = body->LocalEuler();
    Tween::LocalRotate(body, {kHangingPitch, lying.y, lying.z}, kSwingUpTime);
    // The move sets the length of the lift: a clip of 2 seconds gives 1.1. The swing runs beside
    // it and is not waited for. At least one hook is needed here.
    co_await Tween::Move(body, m_station.Lines().EntryNear(m_upPos->Position()),
                         m_hookAnim.front()->StateLength() * kLiftShare + kLiftExtra);
}

Routine CatchSequence::Enter(Catch* job, Stage stage) {
    const auto isClear = [this, job, stage] {
        const auto self = std::ranges::find(m_catches, job, [](Catch& each) { return &each; });
        // Only the catch directly ahead matters, as none overtakes. Behind one in the shock room,
        // a catch may take the worker but not the room. The place is looked up at each check
        // because finished catches leave the front.
        return self == m_catches.begin() || std::prev(self)->stage > stage;
    };
    co_await Until(isClear);
    job->stage = stage;
}

Routine CatchSequence::WalkTo(Vec3 point, float seconds) {
    m_manAnim->SetBool("walk", true);
    Tween::LookAt(m_man, point, ShortTime());
    co_await Tween::Move(m_man, point, seconds).Linear();
    m_manAnim->SetBool("walk", false);
}

Routine CatchSequence::SlideTo(Node* body, const Node* point, float hurry) {
    const float z = point->Position().z;
    const float distance = std::abs(z - body->Position().z);
    // Hurry divides after the limits, so it can go below the shortest time: a distance of 0.1 at
    // hurry 2 takes 0.1 seconds.
    co_await Tween::MoveZ(body, z, TravelTime(distance, m_station.Speed(), kShortestMove) / hurry);
}

void CatchSequence::SwapForCarcass(Catch& job) {
    const Node* pig = job.pig->Trans();
    Node* body =
        Util::OrStandIn(InstantiateMgr::Instance().GetFromObjectPool("Excavator", "DiePig"));
    body->SetParent(m_model);
    // The model's node takes the place of the pig's origin, which is turned about y to face -z.
    const Vec3 model = ModelOf(body)->LocalPosition();
    // The half turn about y flips the model's x and z offsets but not its height, so only y is
    // negated here.
    body->SetPosition(pig->Position() + Vec3{model.x, -model.y, model.z} + kShockJolt);
    body->SetRotation(pig->Rotation());
    body->SetLocalScale(Vec3{PigProxy::kScale});
    body->SetActive(true);
    job.carcass = Util::AddMissingComponent<PathMoveProxy>(body);

    // The pig goes only after its position and rotation have been copied. From now on the job has
    // a carcass and no pig, which ClearData relies on.
    job.pig->ClearData();
    job.pig.reset();
}

void CatchSequence::SetElec(PathMoveProxy& carcass, bool on) {
    carcass.PlayElec(on);
    for (Particles* effect : m_elecFX) on ? effect->Play() : effect->Stop();
}

float CatchSequence::ShortTime() const {
    // Speed 2 gives 0.25 seconds, speed 5 is held at 0.2, and speeds below 1 stay at 0.5.
    return std::clamp(kShortTime / m_station.Speed(), kShortestMove, kShortTime);
}

}  // namespace ham

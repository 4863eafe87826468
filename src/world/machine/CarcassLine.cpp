/*
 * Leads carcasses through the hall as a chain of states. They come in from a truck through Fetch
 * and LiftIn, from the zip line in state AuToMove, or out of the stored meat count through
 * BringBackMeat. FreshMovePath then answers each message about a carcass with its next path and
 * state, and FreshSkinMove does the like for cut pieces. m_pigList ties this together: a carcass
 * that is not on it gets no further state from FreshMovePath. Meat that leaves is taken off the
 * model and sent on as product stock.
 */
#include "world/machine/CarcassLine.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Animator.h"
#include "engine/motion/Path.h"
#include "engine/motion/Tween.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/Send.h"
#include "framework/core/Util.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/logistics/SimpleMoveProxy.h"
#include "world/machine/MachineInfo.h"
#include "world/product/PigProxy.h"
#include "world/scene/AnimationEvent.h"

namespace ham {
namespace {

constexpr size_t kPeelLaneCapacity = 5;
constexpr size_t kCutLaneCapacity = 4;
/// The length of queue at which the first peel lane starts to turn the zip line away.
constexpr size_t kZipQueueLimit = 3;
constexpr int kStockPerPiece = 15;

constexpr float kHookGripTime = 0.3f;
constexpr float kLiftShareOfClip = 0.5f;
constexpr float kLiftExtraTime = 0.1f;
constexpr float kTurnTime = 0.2f;
constexpr float kCutQueuePause = 1;
constexpr float kDropTime = 0.5f;
constexpr Vec3 kLyingAngles{0, 90, -90};
constexpr float kBeltSpeed = 1;

constexpr float kWatchInterval = 0.1f;
constexpr float kFollowView = 30;

/// Seconds between two carcasses that come back in by the door: a place in the queue.
constexpr float kReturnInterval = 1;
constexpr Vec3 kHangingAngles{-90, 0, 0};

// Restart plays the clip from its beginning even if the hook is still moving. Enabling comes first
// because ClearData leaves the hooks disabled.
void Lower(std::span<Animator* const> hooks) {
    for (Animator* hook : hooks) {
        hook->SetEnabled(true);
        hook->Restart();
    }
}

}  // namespace

// The lane sets hold on to their count data and read its level at each use, so an upgrade opens a
// lane without any call here.
CarcassLine::CarcassLine(Node* hall, MachineInfo& info)
    : View(hall),
      m_info(info),
      m_pigParent(Bind("Pig")),
      m_center(Bind("center")),
      m_inPos(Bind("Pos/InPos")),
      m_outDownPos(Bind("Pos/OutDownPos")),
      m_outPos(Bind("Pos/OutPos")),
      m_rubbishPaths(Bind("RubbishPath")),
      m_firstPeelMachine(Bind("PeelMachine/Machine0")),
      m_outPath(Bind<Path>("Path/outPath/Line1")),
      m_inHookAnim(Bind("Door/InDoor")->GetAllBelow<Animator>()),
      m_outHookAnim(Bind("Door/OutDoor")->GetAllBelow<Animator>()),
      m_peelLanes(Bind("Path/PeelPath"), info.GetData(MachineDataType::PeelCount),
                  kPeelLaneCapacity),
      m_cutLanes(Bind("Path/CutPath"), info.GetData(MachineDataType::CutCount), kCutLaneCapacity) {}

void CarcassLine::SetData() {
    Listen(SendType::OnHookDownOver, &CarcassLine::OnHookDownOver);
    Listen(SendType::FreshMovePath, &CarcassLine::FreshMovePath);
    Listen(SendType::FreshSkinMove, &CarcassLine::FreshSkinMove);
    StartRoutine(Work(), BringBackMeat());
}

void CarcassLine::ClearData() {
    ClearMsg();
    m_movePigs.clear();
    m_peelLanes.Clear();
    m_cutLanes.Clear();
    // The list is already empty while its carcasses are cleared, so anything that calls back into
    // this class meanwhile finds none of them.
    for (PathMoveProxy* carcass : std::exchange(m_pigList, {})) carcass->ClearData();
    for (SimpleMoveProxy* bone : m_rubbishPaths->GetAllBelow<SimpleMoveProxy>()) bone->Clear();
    for (Animator* hook : m_inHookAnim) hook->SetEnabled(false);
    for (Animator* hook : m_outHookAnim) hook->SetEnabled(false);
}

bool CarcassLine::CanSetAutoToPeel(const PathMoveProxy* carcass) const {
    if (m_peelLanes.IsEmpty()) return false;
    const auto queue = m_peelLanes.Queue(0);
    // Two in the queue leave room and four do not. Exactly three is the borderline case, settled
    // by distance below.
    if (queue.size() != kZipQueueLimit) return queue.size() < kZipQueueLimit;

    // At the limit, the carcass may still come in if it is nearer to the machine than the second
    // in the queue.
    const Vec3 machine = m_firstPeelMachine->Position();
    return glm::distance(carcass->GetNode()->Position(), machine) <
           glm::distance(queue[1]->GetNode()->Position(), machine);
}

const Path* CarcassLine::GetRubbishPath(int index) const {
    const Node* chute = m_rubbishPaths->Child(index);
    return chute ? chute->Get<Path>() : nullptr;
}

Node* CarcassLine::GetMeat() const {
    return m_pigList.empty() ? nullptr : m_pigList.front()->GetNode();
}

void CarcassLine::Fetch(PathMoveProxy* carcass) {
    // A new fetch replaces the watch of the one before, so a single CoTechDelay runs at a time.
    m_coTechDelay.Stop();
    m_coTechDelay = StartRoutine(Work(), CoTechDelay());
    Lower(m_inHookAnim);
    // The carcass waits here until OnHookDownOver. With null the hook still comes down, but
    // nothing is added to lift.
    if (carcass) m_movePigs.push_back(carcass);
}

// Trucks can arrive close together, so hand-overs may overlap, each with its own carcass.
void CarcassLine::OnHookDownOver(const Payload& msg) {
    if (msg.Get<HookType>(1) != HookType::InMachine) return;
    // The message names a hook by its node, and hooks that do not hang in this hall's entrance are
    // ignored.
    if (std::ranges::count(m_inHookAnim, msg.Get<Node*>(0), &Animator::GetNode) == 0) return;

    Log::Info("hasReceive_True");
    // Taking the whole list at once leaves it empty, so when a second hook of the same door
    // reports, no carcass is lifted twice.
    for (PathMoveProxy* carcass : std::exchange(m_movePigs, {})) {
        StartRoutine(Work(), LiftIn(carcass));
    }
}

Routine CarcassLine::LiftIn(PathMoveProxy* carcass) {
    carcass->PlayBend();
    // The carcass is listed before the first wait. This sets its parent before the local angles
    // are read, and lets CoTechDelay see that it has come.
    Receive(carcass);
    co_await Seconds(kHookGripTime);

    Node* node = carcass->GetNode();
    const Vec3 angles = node->LocalEuler();
    Tween::LocalRotate(node, {-90, angles.y, angles.z}, kTurnTime);
    // A hook clip of 2 seconds gives 2 * 0.5 + 0.1 = 1.1 seconds of lift. The turn above is not
    // awaited and runs during the lift.
    const float seconds = m_inHookAnim.front()->StateLength() * kLiftShareOfClip + kLiftExtraTime;
    co_await Tween::Move(node, m_inPos->Position(), seconds);

    // Join sets the path, so it comes before the new state. The other hand-overs keep this order
    // too.
    m_peelLanes.Join(carcass);
    carcass->FreshState(PathState::ToPeel);
}

// Hands the tutorial's camera over from the truck to the first carcass in the hall.
Routine CarcassLine::CoTechDelay() {
    // With a carcass already in the hall there is no first arrival to wait for.
    if (!m_pigList.empty()) co_return;
    while (m_pigList.empty()) co_await Seconds(kWatchInterval);
    NexTeach();
}

// Acts only while the tutorial stands at TruckTransport, so later arrivals leave the camera and
// the steps alone. GetMeat is not null here, because CoTechDelay has waited for a carcass.
void CarcassLine::NexTeach() {
    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.baseTutorialState() != BaseTutorialState::TruckTransport) return;
    Send::SendMsg(SendType::TryCameraLook, GetMeat(), kFollowView);
    tutorial.NextBaseTutorial(BaseTutorialState::TruckTransport);
    tutorial.NextBaseTutorial(BaseTutorialState::TruckUnload);
}

void CarcassLine::Receive(PathMoveProxy* carcass) {
    // LiftIn and FreshMovePath both call this, and a carcass that is already listed must not have
    // its meat counted again.
    if (std::ranges::count(m_pigList, carcass) > 0) return;
    m_info.ReceiveInbound(carcass->MeatLeft());
    Hold(carcass);
}

// Leaves the meat count alone, which suits BringBackMeat, whose carcasses are in that count
// already. It does not look for duplicates; Receive does that before calling.
void CarcassLine::Hold(PathMoveProxy* carcass) {
    m_pigList.push_back(carcass);
    carcass->GetNode()->SetParent(m_pigParent);
}

Routine CarcassLine::BringBackMeat() {
    // Read once, so carcasses that Receive counts during the loop do not add to the debt. With 10
    // owed and 4 pieces to a carcass, two come back and 2 pieces remain. The third carcass would
    // bring too much, so it is cleared, and the 2 go out as 30 stock.
    int owed = m_info.MeatCount();
    while (owed > 0) {
        while (m_peelLanes.IsFull()) co_await Seconds(kWatchInterval);
        Node* node = InstantiateMgr::Instance().GetFromObjectPool("Excavator", "DiePig");
        // Without a node from the pool, all that is still owed goes out as stock below.
        if (!node) break;
        node->SetPosition(m_inPos->Position());
        node->SetLocalScale(Vec3{PigProxy::kScale});
        node->SetActive(true);
        auto* carcass = Util::AddMissingComponent<PathMoveProxy>(node);
        if (carcass->MeatLeft() > owed) {
            carcass->ClearData();
            break;
        }
        owed -= carcass->MeatLeft();

        Hold(carcass);
        node->SetLocalEuler(kHangingAngles);
        carcass->PlayBend();
        m_peelLanes.Join(carcass);
        carcass->FreshState(PathState::ToPeel);
        co_await Seconds(kReturnInterval);
    }
    if (owed == 0) co_return;
    // What becomes stock must leave the meat count, or the next SetData would bring it back again.
    m_info.AddMeat(-owed);
    Send::SendMsg(SendType::AddMachineProductCount, owed * kStockPerPiece);
}

void CarcassLine::FreshMovePath(const Payload& msg) {
    auto* carcass = msg.Get<PathMoveProxy*>(0);
    // A carcass from the zip line is not listed yet, so it is taken in before the check below
    // would turn it away. That check also stops a null carcass.
    if (carcass && carcass->State() == PathState::AuToMove) Receive(carcass);
    if (std::ranges::count(m_pigList, carcass) == 0) return;

    // The state is the leg that has just ended, and each case starts the one that follows.
    switch (carcass->State()) {
        case PathState::AuToMove:
            // Unlike Join, this places the carcass by its distance from the machine, since it may
            // arrive ahead of some that already queue.
            m_peelLanes.CutIn(carcass, m_firstPeelMachine->Position());
            return carcass->FreshState(PathState::ToPeel);
        case PathState::ToPeel: return carcass->FreshState(PathState::Peel);
        case PathState::Peel:
            m_peelLanes.Remove(carcass);
            m_peelLanes.FreshIndex();
            return carcass->FreshState(PathState::OutPeel);
        case PathState::OutPeel:
            m_cutLanes.Join(carcass);
            return carcass->FreshState(PathState::ToCut);
        case PathState::ToCut: return carcass->FreshState(PathState::Cut);
        case PathState::Cut:
            m_cutLanes.Remove(carcass);
            // The carcass leaves the queue at once, but those behind it move up a second later. On
            // the peel lanes they move up immediately.
            After(Work(), kCutQueuePause, [this] { m_cutLanes.FreshIndex(); });
            return carcass->FreshState(PathState::OutCut);

        // The rest takes a carcass out whole, which only a prompt from elsewhere sets off.
        case PathState::OutCut:
            carcass->SetPath(m_outPath, LaneSet::kPigOffset, 0);
            return carcass->FreshState(PathState::Out);
        case PathState::Out: StartRoutine(Work(), DropCarcass(carcass)); return;
        case PathState::OutDown: StartRoutine(Work(), RideCarcassOut(carcass)); return;
        default: return;
    }
}

// Here the step names what is to begin, not what has ended. A piece goes from Out to OutDown to
// OutMove, each sent when the one before is done.
void CarcassLine::FreshSkinMove(const Payload& msg) {
    Node* piece = msg.Get<Node*>(0);
    const auto step = msg.Get<PathState>(1);
    auto* carcass = msg.Get<PathMoveProxy*>(2);
    if (step == PathState::Out) SlidePieceOut(piece, carcass);
    if (step == PathState::OutDown) StartRoutine(Work(), DropPiece(piece, carcass));
    if (step == PathState::OutMove) StartRoutine(Work(), RidePieceOut(piece, carcass));
}

Routine CarcassLine::DropCarcass(PathMoveProxy* carcass) {
    co_await DropOnBelt(carcass->GetNode());
    carcass->FreshState(PathState::OutDown);
}

Routine CarcassLine::RideCarcassOut(PathMoveProxy* carcass) {
    co_await RideBelt(carcass->GetNode());
    std::erase(m_pigList, carcass);
    // MeatLeft is read before ClearData gives the carcass up.
    m_info.AddMeat(-carcass->MeatLeft());
    carcass->ClearData();
    Send::SendMsg(SendType::AddMachineProductCount, kStockPerPiece);
}

void CarcassLine::SlidePieceOut(Node* piece, PathMoveProxy* carcass) {
    // Both pointers are captured by value, because the report may run after this method has
    // returned.
    const auto report = [piece, carcass] {
        Send::SendMsg(SendType::FreshSkinMove, piece, PathState::OutDown, carcass);
    };
    Util::AddMissingComponent<SimpleMoveProxy>(piece)->SetPath(m_outPath, report, true);
    Lower(m_outHookAnim);
}

Routine CarcassLine::DropPiece(Node* piece, PathMoveProxy* carcass) {
    CarcassBody::HideHook(piece);
    CarcassBody::SetMeatShock(piece);
    TutorialMgr& tutorial = TutorialMgr::Instance();
    // The first piece to drop at this tutorial step turns the camera to the middle of the hall,
    // before the fall is awaited.
    if (tutorial.baseTutorialState() == BaseTutorialState::ProductFollow) {
        Send::SendMsg(SendType::NextHit);
        Send::SendMsg(SendType::TryCameraLook, m_center, kFollowView);
        tutorial.NextBaseTutorial(BaseTutorialState::ProductFollow);
    }
    co_await DropOnBelt(piece);
    Send::SendMsg(SendType::FreshSkinMove, piece, PathState::OutMove, carcass);
}

Routine CarcassLine::RidePieceOut(Node* piece, PathMoveProxy* carcass) {
    co_await RideBelt(piece);
    piece->SetActive(false);
    m_info.AddMeat(-1);
    // The state is read only after OnMeatFinish, so a carcass that this piece leaves Idle drops
    // off the list straight away.
    carcass->OnMeatFinish();
    if (carcass->State() == PathState::Idle) std::erase(m_pigList, carcass);
    Send::SendMsg(SendType::AddMachineProductCount, kStockPerPiece);
}

Routine CarcassLine::DropOnBelt(Node* meat) {
    Tween::Rotate(meat, kLyingAngles, kTurnTime);
    // Only the fall is awaited. The turn takes 0.2 of its 0.5 seconds and is over before the meat
    // lands.
    co_await Tween::Move(meat, m_outDownPos->Position(), kDropTime);
}

Routine CarcassLine::RideBelt(Node* meat) {
    const Vec3 end = m_outPos->Position();
    // The time follows from the distance, so 6 units take 6 seconds at speed 1. Linear keeps that
    // speed even all the way.
    co_await Tween::Move(meat, end, glm::distance(meat->Position(), end) / kBeltSpeed).Linear();
}

}  // namespace ham

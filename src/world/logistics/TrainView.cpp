/*
 * Rolls a train between its dock and two hidden points, with one movement routine at a time: Start
 * stops the last before it runs the next. A full front train departs, is emptied out of sight and
 * arrives at the back dock, while the others move up. Orders use similar moves to swap the two
 * kinds of train. The dock in m_pos can change during a move, so the routines read it again when
 * they need it.
 */
#include "world/logistics/TrainView.h"

#include "engine/render/Particles.h"
#include "world/logistics/TrainRootView.h"

namespace ham {
namespace {

/// Units a second.
constexpr float kSpeed = 4;
/// A train vanishes this far beyond its dock, and comes back from as far before it. For the front
/// dock, that is in the tunnel and in the shed.
constexpr float kHideTargetPosX = 21;

constexpr float kPuffTime = 0.4f;
/// Too small to see, but still a placement that can be inverted.
constexpr float kGoneScale = 0.001f;

}  // namespace

TrainView::TrainView(Node* itemGO, TrainRootView& ctrlView, bool isOrderTrain)
    : View(itemGO),
      m_ctrlView(ctrlView),
      m_isOrderTrain(isOrderTrain),
      m_engine(Bind("Engine")),
      m_puff(Bind<Particles>("Puff")) {
    for (Node* carriage : Bind("Carriages")->Children()) {
        m_carriageList.emplace_back(*this, carriage);
    }
    GetNode()->SetActive(false);
}

void TrainView::SetData(Vec3 pos, int posID, bool inOrder) {
    m_pos = pos;
    m_curPosID = posID;
    m_inOrder = inOrder;
    StopAtDock();
    GetNode()->SetActive(!IsAway());
}

void TrainView::ClearData() {
    Work().Cancel();
    EmptyCarriages();
    GetNode()->SetActive(false);
}

bool TrainView::IsFull() const {
    return std::ranges::all_of(m_carriageList, &TrainCarriageView::IsFull);
}

TrainCarriageView* TrainView::GetCanUseCarriage() {
    if (InMove()) return nullptr;
    TrainCarriageView* lastResort = nullptr;
    for (TrainCarriageView& carriage : m_carriageList) {
        if (carriage.InUse()) continue;
        if (!carriage.IsFull()) return &carriage;
        if (!lastResort) lastResort = &carriage;
    }
    return lastResort;
}

TrainCarriageView& TrainView::NearestRoom(Vec3 point) {
    return *std::ranges::min_element(m_carriageList, {}, [point](const TrainCarriageView& car) {
        // False sorts before true, so a carriage with a visible gap beats any full one however
        // near, and distance decides among equals.
        return std::pair{car.LooksFull(), glm::distance(car.GetNode()->Position(), point)};
    });
}

void TrainView::CheckFull() {
    if (m_isOrderTrain || m_curPosID != 0 || !IsFull()) return;
    if (std::ranges::any_of(m_carriageList, &TrainCarriageView::InUse)) return;
    // Starting first makes InMove true, so RefreshPos merely records the back dock for this train,
    // and Arrive later brings it in there.
    Start(Depart());
    m_ctrlView.RefreshTrainPos();
}

void TrainView::RefreshPos(Vec3 pos, int posID) {
    m_pos = pos;
    m_curPosID = posID;
    if (!InMove()) Start(MoveToDock());
}

void TrainView::InOrder(bool inOrder) {
    // Several messages can report the same order state; a repeat must not empty the train or
    // restart its roll.
    if (std::exchange(m_inOrder, inOrder) == inOrder) return;
    StopAtDock();
    Start(IsAway() ? Leave() : Arrive());
}

void TrainView::Appear() {
    if (IsAway()) return;
    GetNode()->SetActive(true);
    SetCarScale(kGoneScale);
    Puff(1, Ease::OutBack);
}

void TrainView::Start(Routine move) {
    m_move.Stop();
    m_move = StartRoutine(Work(), std::move(move));
}

Routine TrainView::Depart() {
    co_await MoveX(m_pos.x + kHideTargetPosX);
    EmptyCarriages();
    co_await Arrive();
}

Routine TrainView::Leave() {
    // Only the front train reaches the tunnel, and the others stand in the order train's way.
    if (m_curPosID != 0) Puff(kGoneScale, Ease::OutQuad);
    co_await MoveX(m_pos.x + kHideTargetPosX);
    GetNode()->SetActive(false);
}

Routine TrainView::Arrive() {
    GetNode()->SetPosition(m_pos - kRight * kHideTargetPosX);
    Appear();
    co_await MoveToDock();
}

Routine TrainView::MoveToDock() {
    // The queue may move up again before the train is there.
    float target = 0;
    do {
        // Remembering the goal shows whether RefreshPos has changed m_pos during the roll; if so,
        // the train goes on to the new dock.
        target = m_pos.x;
        co_await MoveX(target);
    } while (target != m_pos.x);
    // A train that filled up at a rear dock was refused departure there, so it is checked again
    // once it has moved up.
    CheckFull();
}

Tween TrainView::MoveX(float x) {
    // The time follows from the distance, so the speed stays at 4 units a second: a roll of 21
    // units takes 5.25 seconds.
    return Tween::MoveX(GetNode(), x, std::abs(x - GetNode()->Position().x) / kSpeed).Linear();
}

void TrainView::Puff(float scale, Ease ease) {
    m_puff->Play();
    // Two puffs at once would both write the scale; the new one goes on from whatever size the old
    // one left.
    m_puffTW.Kill();
    m_puffTW = Tween::To(
                   Work(), scale, kPuffTime, [this] { return m_engine->LocalScale().x; },
                   [this](float value) { SetCarScale(value); })
                   .SetEase(ease);
}

void TrainView::SetCarScale(float scale) {
    m_engine->SetLocalScale(Vec3{scale});
    for (const TrainCarriageView& car : m_carriageList) car.GetNode()->SetLocalScale(Vec3{scale});
}

void TrainView::EmptyCarriages() {
    for (TrainCarriageView& carriage : m_carriageList) carriage.Empty();
}

void TrainView::StopAtDock() {
    Work().Cancel();
    GetNode()->SetPosition(m_pos);
    SetCarScale(1);
    EmptyCarriages();
}

}  // namespace ham

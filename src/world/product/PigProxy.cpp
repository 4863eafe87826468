/*
 * Moves a pooled pig through a loop of walking and resting. Walk runs as a routine that turns the
 * pig, moves it and ends in Idle; Update then counts the rest down and starts the next walk.
 * OnSelect breaks the loop by cancelling the routine and leaving a state that Update ignores,
 * until SetData starts it afresh.
 */
#include "world/product/PigProxy.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

constexpr float kSlotScale = 1.2f;
constexpr float kPopTime = 0.05f;
constexpr float kWanderReach = 1;
// A rest lasts 8 seconds give or take 4, so from 4 to 12.
constexpr float kDelayTime = 8;
constexpr float kDelayOffset = 4;
constexpr float kMoveTime = 2;
constexpr float kHurry = 2.5f;
/// A pig walks to the roomiest of so many spots.
constexpr int kSpotsTried = 6;
/// At this distance two pigs cannot touch.
constexpr float kAmpleRoom = 2.4f;

/// How far `spot` is from the other slots of the pen, and from the pigs that belong to them.
float ElbowRoom(Vec3 spot, const Node* ownSlot) {
    // The cap makes all roomy spots equal. A spot 3 away from a slot and 0.9 from its pig scores
    // 0.9; one with nothing within 2.4 scores 2.4.
    float room = kAmpleRoom;
    for (const Node* slot : ownSlot->Parent()->Children()) {
        if (slot == ownSlot) continue;
        room = std::min(room, glm::distance(spot, slot->Position()));
        for (const Node* pig : slot->Children()) {
            room = std::min(room, glm::distance(spot, pig->Position()));
        }
    }
    return room;
}

}  // namespace

PigProxy::PigProxy(Node* slot)
    : m_trans(Util::OrStandIn(InstantiateMgr::Instance().GetFromObjectPool("Excavator", "Pig"))),
      m_anim(Util::GetChildControl<Animator>(m_trans, "anim")),
      m_shadow(Util::GetChildControl(m_trans, "shadow")) {
    // OnLift hides the shadow, and a pooled pig may come back that way.
    m_shadow->SetActive(true);
    m_trans->SetParent(slot, Keep::Local);
    m_trans->SetLocalPosition(Vec3{0});
    m_trans->SetLocalEuler({0, Random::Range(0.0f, 360.0f), 0});
    m_trans->SetLocalScale(Vec3{kSlotScale});
}

void PigProxy::SetData() {
    m_scope.Cancel();
    m_trans->SetLocalPosition(Vec3{0});
    // Read once the pig is back on its slot, since this is the centre of its wandering.
    m_startPos = m_trans->Position();
    m_trans->SetActive(true);
    ToolMgr::LocalActiveAnim(m_trans, Vec3{kScale}, kPopTime);
    m_anim->SetTrigger("idle");
    StartRoutine(m_scope, Walk());
}

void PigProxy::ClearData() {
    // A walk that ran on would move a node that is already back in the pool.
    m_scope.Cancel();
    InstantiateMgr::Instance().RecoveryObject(m_trans);
}

void PigProxy::Update() {
    if (m_state != PigState::Idle || !m_trans->IsActiveInScene()) return;
    m_restLeft -= Time::Delta();
    if (m_restLeft < 0) StartRoutine(m_scope, Walk());
}

void PigProxy::FreshSpeed(bool isSpeedUp) {
    m_moveTW.SetTimeScale(isSpeedUp ? kHurry : 1);
}

void PigProxy::OnSelect() {
    m_state = PigState::WaitForCatch;
    m_scope.Cancel();
    // The cancelled walk no longer gets to clear this itself.
    m_anim->SetBool("walk", false);
}

void PigProxy::OnLift() {
    m_shadow->SetActive(false);
    m_anim->SetBool("walk", true);
}

void PigProxy::OnPutDown() {
    m_anim->SetBool("walk", false);
    m_anim->SetTrigger("idle");
}

Vec3 PigProxy::PickSpot() const {
    std::array<Vec3, kSpotsTried> spots;
    for (Vec3& spot : spots) {
        spot = m_startPos + Vec3{Random::Range(-kWanderReach, kWanderReach), 0,
                                 Random::Range(-kWanderReach, kWanderReach)};
    }
    return std::ranges::max(spots, {},
                            [this](Vec3 spot) { return ElbowRoom(spot, m_trans->Parent()); });
}

Routine PigProxy::Walk() {
    m_state = PigState::Walk;
    const Vec3 target = PickSpot();
    m_restLeft = kDelayTime + Random::Range(-kDelayOffset, kDelayOffset);

    co_await Tween::LookAt(m_trans, target, kMoveTime);
    m_anim->SetBool("walk", true);
    // Kept in a member so that FreshSpeed can reach it during the wait; at 2.5 times the speed the
    // 2 seconds shrink to 0.8.
    m_moveTW = Tween::Move(m_trans, target, kMoveTime).Linear();
    co_await m_moveTW;
    m_anim->SetBool("walk", false);
    m_state = PigState::Idle;
}

}  // namespace ham

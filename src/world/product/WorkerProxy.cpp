/*
 * Runs an endless routine that walks the figure to one point, rests it for 3 to 8 seconds, then
 * sends it to the other. The routine lives in m_scope, so disabling the node stops it and enabling
 * starts a new one.
 */
#include "world/product/WorkerProxy.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

constexpr float kFirstWait = 4;
constexpr float kShortestWait = 3;
constexpr float kLongestWait = 8;
constexpr float kTurnTime = 0.2f;
constexpr float kWalkTime = 2;

}  // namespace

HAM_COMPONENT(WorkerProxy);

void WorkerProxy::Read(const Value& settings) {
    settings.Read("leftPos", m_leftPos);
    settings.Read("rightPos", m_rightPos);
}

void WorkerProxy::OnCreate() {
    m_anim = Util::GetChildControl<Animator>(GetNode(), "anim");
}

void WorkerProxy::OnEnable() {
    if (m_anim) StartRoutine(m_scope, Pace());
}

Routine WorkerProxy::Pace() {
    co_await Seconds(kFirstWait);
    // The side flips only after a full rest, so a walk cut short is begun again towards the same
    // point.
    for (;; m_isRight = !m_isRight) {
        const Vec3 target = m_isRight ? m_rightPos : m_leftPos;
        m_anim->SetBool("walk", true);
        // Not awaited: the turn plays during the first 0.2 of the walk's 2 seconds.
        Tween::LookAt(GetNode(), target, kTurnTime).Linear();
        co_await Tween::Move(GetNode(), target, kWalkTime).Linear();
        m_anim->SetBool("walk", false);
        co_await Seconds(Random::Range(kShortestWait, kLongestWait));
    }
}

}  // namespace ham

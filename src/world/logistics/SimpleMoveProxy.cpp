/*
 * Counts a distance down to zero, a frame at a time, and places the item at that point of its
 * path. SetPath arms the slide, OnUpdate runs it, and a null path means there is nothing to do.
 */
#include "world/logistics/SimpleMoveProxy.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/motion/Path.h"
#include "engine/scene/Node.h"
#include "framework/core/InstantiateMgr.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr float kSpeed = 1;
constexpr float kTutorialSpeed = 2;

}  // namespace

HAM_COMPONENT(SimpleMoveProxy);

void SimpleMoveProxy::SetPath(const Path* path, std::function<void()> action, bool setRot) {
    m_path = path;
    m_action = std::move(action);
    m_isSetRot = setRot;
    m_curDis = path->ClosestDistance(GetNode()->Position());
    m_speed = TutorialMgr::Instance().InBaseTutorial() ? kTutorialSpeed : kSpeed;
}

void SimpleMoveProxy::Clear() {
    m_path = nullptr;
    InstantiateMgr::Instance().RecoveryObject(GetNode());
}

void SimpleMoveProxy::OnUpdate() {
    if (!m_path) return;

    m_curDis = std::max(m_curDis - m_speed * Time::Delta(), 0.0f);
    GetNode()->SetPosition(m_path->PointAt(m_curDis));
    if (m_isSetRot) GetNode()->SetLocalEuler({0, 0, 270 - ToEuler(m_path->RotationAt(m_curDis)).y});
    if (m_curDis > 0) return;

    // Path and action are both let go before the call, so an action that sets the item off on
    // another path is not undone here.
    m_path = nullptr;
    if (const auto action = std::exchange(m_action, {})) action();
}

}  // namespace ham

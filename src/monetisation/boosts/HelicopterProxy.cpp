/*
 * Moves the aircraft between its spawn point and the pad, with one routine for each direction.
 * Both run in the same work scope, which is cancelled before either starts, so a Hide during the
 * arrival takes over from wherever the model is. SetParked switches the idle effect, the collider
 * and the animator together.
 */
#include "monetisation/boosts/HelicopterProxy.h"

#include "engine/motion/Tween.h"
#include "engine/scene/BoxCollider.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "world/scene/ClickProxy.h"

namespace ham {
namespace {

constexpr float kCruiseTime = 3;
constexpr float kClimbTime = 1;
constexpr float kTurnTime = 1;
constexpr Vec3 kParkedAngles{0, -90, 0};
constexpr float kTappedFieldOfView = 30;

}  // namespace

HelicopterProxy::HelicopterProxy(Node* itemGO)
    : View(itemGO), m_collider(Util::AddMissingComponent<BoxCollider>(itemGO)) {
    Util::AddMissingComponent<ClickProxy>(itemGO)->OnMouseUpAsButtonEvent.Add(
        this, &HelicopterProxy::OnClick);
    ClearData();
}

void HelicopterProxy::SetData() {
    if (!ADUpMgr::Instance().ShowFly()) return;
    m_model->SetLocalPosition(Vec3{0});
    m_model->SetEuler(kParkedAngles);
    m_model->SetActive(true);
    SetParked(true);
}

void HelicopterProxy::ClearData() {
    // A routine left running would go on moving the model and could park it again after this.
    Work().Cancel();
    m_model->SetActive(false);
    SetParked(false);
}

void HelicopterProxy::Show() {
    Work().Cancel();
    StartRoutine(Work(), Arrive());
}

void HelicopterProxy::Hide() {
    Work().Cancel();
    StartRoutine(Work(), Depart());
}

Routine HelicopterProxy::Arrive() {
    SetParked(false);
    m_model->SetLocalPosition(m_spawnPos);
    // Looks from the spawn point towards the pad, with the height left out to keep the model
    // level: a spawn point of (10, 5, 0) gives the direction (-10, 0, 0).
    m_model->SetRotation(LookRotation({-m_spawnPos.x, 0, -m_spawnPos.z}));
    m_model->SetActive(true);
    // The first leg ends right above the pad, still at the spawn height.
    co_await Tween::LocalMove(m_model, kUp * m_spawnPos.y, kCruiseTime);

    // The turn is not awaited, so it runs during the descent, which lasts just as long.
    Tween::Rotate(m_model, kParkedAngles, kTurnTime).In(Work());
    co_await Tween::LocalMove(m_model, Vec3{0}, kClimbTime);
    SetParked(true);
    Send::SendMsg(SendType::ShowAircraftBtn);
}

Routine HelicopterProxy::Depart() {
    SetParked(false);
    co_await Tween::LocalMove(m_model, kUp * m_spawnPos.y, kClimbTime);

    const Vec3 away{m_spawnPos.x, kParkedAngles.y, m_spawnPos.z};
    const float yaw = ToolMgr::SinedAngleBetween(kForward, away, kUp);
    // This turn takes up the first of the cruise's three seconds.
    Tween::Rotate(m_model, kUp * yaw, kTurnTime).In(Work());
    co_await Tween::LocalMove(m_model, m_spawnPos, kCruiseTime).Linear();
    m_model->SetActive(false);
}

void HelicopterProxy::SetParked(bool parked) {
    m_psIdle->SetActive(parked);
    m_collider->SetEnabled(parked);
    // The animator is the reverse of the other two and stands still while parked.
    m_anim->SetEnabled(!parked);
}

void HelicopterProxy::OnClick() {
    Send::SendMsg(SendType::TryCameraLook, nullptr, kTappedFieldOfView);
    FlyRewardWindow::Instance().OpenWindow();
}

}  // namespace ham

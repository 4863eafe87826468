/*
 * Shows one machine of a hall as a locked plot or as one of several models, with an animation, a
 * progress bar and an upgrade effect. SetData brings it to rest and draws it, and a MachineUpgrade
 * message draws it again through FreshLevel. Callers drive the work through StartAction and
 * FreshFill. m_isWorking outlives a change of model, so the new one takes up the work where the
 * old one stood.
 */
#include "world/machine/BaseMachine.h"

#include "engine/motion/Animator.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"
#include "world/camera/CameraViewMgr.h"
#include "world/machine/MachineInfo.h"
#include "world/machine/MachineView.h"
#include "world/scene/ClickProxy.h"
#include "world/scene/WorldViewMgr.h"

namespace ham {
namespace {

/// How often the model changes on the way to the highest speed.
constexpr int kModelChanges = 4;
constexpr float kBarPopTime = 0.1f;
constexpr Vec3 kAimOffset{-2.86388f, 0, 4.49865f};

}  // namespace

BaseMachine::BaseMachine(const Site& site, MachineDataType countType, MachineDataType speedType)
    : View(site.go),
      m_index(site.index),
      m_machineArrow(site.machineArrow),
      m_count(site.info.GetData(countType)),
      m_speed(site.info.GetData(speedType)),
      m_lockTF(Bind("lock")),
      m_unlockTF(Bind("unlock")),
      m_level(Bind("unlock/Level")),
      m_fillBG(Bind("unlock/Fill")),
      m_imgFill(Bind<Image>("unlock/Fill/imgFill")),
      m_upgradeFX(Bind<Particles>("unlock/HealOnce02")),
      m_clickProxy(Util::AddMissingComponent<ClickProxy>(GetNode())),
      m_unlockUI(Bind("lock/MachineUnlock")) {}

void BaseMachine::SetData() {
    GetNode()->SetActive(true);
    Listen(SendType::MachineUpgrade, &BaseMachine::OnMachineUpgrade);
    Listen(m_clickProxy, m_clickProxy->OnMouseUpAsButtonEvent, &BaseMachine::OnMouseClickUp);
    // Rest comes before FreshLevel, which passes m_isWorking on to the model it picks.
    StartAction(false);
    FreshLevel();

    m_unlockUI.SetData();
    if (!m_count || !IsLocked()) return;
    m_unlockUI.Show(m_count, m_unlockUI.GetNode()->Position(), [this] {
        CameraViewMgr::Instance().LookToBuild(GetNode()->Position() + WorldViewMgr::kUnlockOffset);
    });
}

void BaseMachine::ClearData() {
    StartAction(false);
    GetNode()->SetActive(false);
    m_unlockUI.ClearData();
    ClearMsg();
}

bool BaseMachine::IsLocked() const {
    // Index 0 opens at level 1, index 2 at level 3. Without count data the plot stays locked.
    return !m_count || m_count->Level() <= m_index;
}

int BaseMachine::GetLevel() const {
    return m_speed ? m_speed->Level() : 0;
}

int BaseMachine::GetShowStep() const {
    // With a highest level of 20 a step is 5 levels, so level 12 shows model 2. A highest level
    // under 4 gives 0 here, and the next line then stays at model 0 instead of dividing by it.
    const int levelsPerStep = m_speed ? m_speed->GetMaxLevel() / kModelChanges : 0;
    return levelsPerStep > 0 ? GetLevel() / levelsPerStep : 0;
}

void BaseMachine::FreshLevel() {
    m_lockTF->SetActive(IsLocked());
    m_unlockTF->SetActive(!IsLocked());

    const Node* shown = m_level->Child(GetShowStep());
    for (Node* model : m_level->Children()) model->SetActive(model == shown);
    m_curAnim = shown ? shown->GetBelow<Animator>() : nullptr;
    if (m_curAnim) Animate(*m_curAnim, m_isWorking);
}

void BaseMachine::StartAction(bool isStart) {
    m_isWorking = isStart;
    if (m_curAnim) Animate(*m_curAnim, isStart);
    if (!isStart) FreshFill(0);
}

void BaseMachine::FreshFill(float fill) {
    // Read before SetActive, so that the bar pops up when it appears and not at each new fill.
    const bool appears = fill != 0 && !m_fillBG->IsActive();
    m_fillBG->SetActive(fill != 0);
    if (appears) ToolMgr::LocalActiveAnim(m_imgFill->GetNode(), Vec3{1}, kBarPopTime);
    m_imgFill->SetFillAmount(fill);
}

void BaseMachine::OnMachineUpgrade(const Payload& msg) {
    FreshLevel();
    if (!m_speed || !msg.Holds<MachineDataType>(0)) return;
    // Any upgrade redraws the machine, but the effect plays only for its own speed type.
    if (msg.Get<MachineDataType>(0) == m_speed->Type()) m_upgradeFX->Play();
}

void BaseMachine::OnMouseClickUp() {
    if (!MachineView::TakesTaps()) return;
    CameraViewMgr::Instance().LookToBuild(m_machineArrow->Position() - kAimOffset);
    MachineView::OpenUpgradeWindow(GetNode());
}

}  // namespace ham

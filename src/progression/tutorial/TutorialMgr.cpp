/*
 * Moves the first-run tutorial from step to step and tells the guide, the camera and the upgrade
 * rows. NextBaseTutorial advances m_state if the named step is the current one, announces the
 * change, and SetState then points the camera at the new subject. The tutorial's id is saved but
 * the step is not, so StartBattle puts a running tutorial at Welcome. After UpgradeOffice, Finish
 * raises the id and opens the main window.
 */
#include "progression/tutorial/TutorialMgr.h"

#include "framework/core/MyEventManager.h"
#include "framework/core/Send.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/WindowMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/tutorial/GuideWindow.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/ForkliftView.h"
#include "world/logistics/TruckView.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeViewMgr.h"
#include "world/product/ExcavatorView.h"
#include "world/product/ProductViewMgr.h"

namespace ham {

namespace {

using enum BaseTutorialState;

constexpr auto kTutorialKey = "TutorialID";
constexpr int kBaseTutorialID = static_cast<int>(TutorialType::BaseTutorial);

constexpr float kFreeViewSize = 40;
constexpr float kViewSize = 30;
constexpr float kCloseViewSize = 10;

void Follow(Node* target, float viewSize) {
    // A subject that does not exist yet sends no message, which leaves the camera as it was.
    if (target) Send::SendMsg(SendType::TryCameraLook, target, viewSize);
}

template <class Actor>
void Follow(const Actor* actor, float viewSize) {
    if (actor) Follow(actor->GetNode(), viewSize);
}

}  // namespace

void TutorialMgr::Init() {
    m_tutorialID = LocalSave::GetInt(kTutorialKey, kBaseTutorialID);
    // Counted before the test below, so the first start reads 1 and keeps the tutorial. The second
    // reads 2, and an unfinished tutorial is then skipped by moving the id from 1 to 2.
    m_gameCount.Add(1);
    if (InBaseTutorial() && GameCount() > 1) SetTutorialID(kBaseTutorialID + 1);

    // Keeps pointers to the cached rows, keyed by their own ID and not by the cache's index.
    for (const auto& [index, row] : RefGuideDes::cacheMap()) m_guideDesDic[row.ID] = &row;

    Send::RegisterMsg(SendType::GoldChange, this, &TutorialMgr::OnGoldChange);
    Send::RegisterMsg(SendType::StartBattle, this, &TutorialMgr::CheckTutorial);
}

void TutorialMgr::SetTutorialID(int value) {
    m_tutorialID = value;
    LocalSave::SetInt(kTutorialKey, value);
    Send::SendMsg(SendType::TutorialChange);
}

void TutorialMgr::NextBaseTutorial(BaseTutorialState state) {
    if (state != m_state || !InBaseTutorial()) return;
    MyEventManager::Instance().TrackCustomEvent("FinishTutorail", state);
    // The step changes before the messages go out, so listeners read the new one, and a second
    // call for the old step is turned away. After UpgradeOffice the value lies past the last step
    // until Finish sets it to None.
    m_state = static_cast<BaseTutorialState>(static_cast<int>(state) + 1);
    // Has to precede the NextHit in SetState: GuideWindow may set its wait for a tap on this
    // message and clears it on NextHit, so that the finger stays away until the new hint is
    // closed.
    Send::SendMsg(SendType::BaseTutorialStateChange);
    SetState();
    if (state == UpgradeOffice) Finish();
}

void TutorialMgr::NextTutorial(TutorialType curType) {
    if (curType != CurTutorial()) return;
    SetTutorialID(m_tutorialID + 1);
    CheckTutorial();
}

const RefGuideDes* TutorialMgr::GetRefGuideDes(int id) const {
    const auto found = m_guideDesDic.find(id);
    return found == m_guideDesDic.end() ? nullptr : found->second;
}

bool TutorialMgr::CantMove(bool checkDesc) const {
    // In Welcome, for example, the answer is true with checkDesc and false without, since only a
    // hint is in the way there.
    switch (m_state) {
        case UpgradeGrape:
        case UpgradeMachine:
        case UpgradeOffice: return true;
        case Welcome:
        case WorkerDesc:
        case ProductFollow: return checkDesc;
        default: return false;
    }
}

bool TutorialMgr::CanProduct() const {
    // Compares by the order of the enum: within the tutorial, production runs from AcceptOrder on.
    // A step inserted or moved there shifts this gate.
    return !InBaseTutorial() || m_state > UpgradeMachine;
}

bool TutorialMgr::MachineGuideCheck() const {
    return m_state == ProductFollow || m_state == UpgradeMachine || m_state == Product;
}

bool TutorialMgr::CanAddSpeed() const {
    return m_state == LoadingTruck || m_state == TruckTransport;
}

void TutorialMgr::SpeedUp() {
    if (CanAddSpeed() && m_firstTruck) m_firstTruck->ClickSpeedUp();
    if (m_state == Forklift && m_firstForklift) m_firstForklift->ClickSpeedUp();
}

void TutorialMgr::CheckTutorial() {
    // Outside the base tutorial this just sets None. Within it, the steps start over at Welcome,
    // whatever had been reached.
    m_state = InBaseTutorial() ? Welcome : None;
    if (m_state == None) return;
    Send::SendMsg(SendType::BaseTutorialStateChange);
    SetState();
}

void TutorialMgr::SetState() {
    if (m_state == UpgradeMachine || m_state == UpgradeOffice) Send::SendMsg(SendType::NextHit);
    ShowSubject();
    // A step may make an upgrade free, and the rows look again when the coins change.
    Send::SendMsg(SendType::GoldChange);
}

void TutorialMgr::ShowSubject() {
    const ProductViewMgr& intake = ProductViewMgr::Instance();
    const MachineViewMgr& hall = MachineViewMgr::Instance();
    const OfficeViewMgr& office = OfficeViewMgr::Instance();
    switch (m_state) {
        case UpgradeGrape: return Follow(intake.GetProduct(), kViewSize);
        case WorkerDesc: return Follow(intake.GetFirstExcavator(), kViewSize);
        case LoadingTruck:
            // Remembered for SpeedUp, which needs the truck in TruckTransport as well. That step
            // has no case here, so it keeps both this truck and the camera's last subject.
            m_firstTruck = office.GetFirstTruck();
            // The type is spelled out because template deduction does not look through a Handle to
            // the pointer it converts to.
            return Follow<TruckView>(m_firstTruck, kViewSize);
        case ProductFollow: return Follow(hall.GetMeat(), kViewSize);
        case UpgradeMachine: return Follow(hall.GetMachine(), kCloseViewSize);
        case Forklift:
            m_firstForklift = hall.GetFirstForklift();
            return Follow<ForkliftView>(m_firstForklift, kCloseViewSize);
        case UpgradeOffice: return Follow(office.GetOffice(), kViewSize);
        default: return;
    }
}

void TutorialMgr::Finish() {
    // Comes first, so that the tutorial counts as over, with its id saved and the state None,
    // before the windows below open.
    NextTutorial(CurTutorial());
    // The cast gives the message a Node* argument; a bare nullptr would have a type of its own.
    Send::SendMsg(SendType::TryCameraLook, static_cast<Node*>(nullptr), kFreeViewSize);
    if (const Node* hall = MachineViewMgr::Instance().GetMachine()) {
        CameraViewMgr::Instance().LookToBuild(hall->Position());
    }
    WindowMgr::CloseWindow<GuideWindow>();
    WindowMgr::OpenWindow<MainWindow>();
    SignMgr::Instance().OpenWindow();
}

void TutorialMgr::OnGoldChange() {
    // CheckTutorial would throw a running tutorial back to Welcome. As SetState itself sends
    // GoldChange, it would also call itself without end.
    if (!InBaseTutorial()) CheckTutorial();
}

}  // namespace ham

#include "progression/tutorial/GuideWindow.h"

#include "engine/core/Input.h"
#include "progression/orders/OrderWindow.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/camera/CameraViewMgr.h"

namespace ham {
namespace {

/// The hints, in the order in which the foreman gives them.
enum Hint {
    kWelcome,
    kStationUpgraded,
    kWorker,
    kTruck,
    kCarcassCut,
    kUpgradePlant,
    kUpgradeOffice,
    kFarewell,
};

}  // namespace

HAM_COMPONENT(GuideWindow);

void GuideWindow::InitCtrl() {
    m_curHint.emplace(Bind("Root/Hints"), *this);
    m_boost.emplace(Bind("Root"), this);
    m_clickGuide = Bind("Root/Click");
    m_btnOrder = Bind("Root/Order");
    m_captions = Bind("Root/Captions");
}

void GuideWindow::OnPreOpen() {
    ShowHint();
    RefreshPointers();
}

void GuideWindow::InitMsg() {
    m_boost->InitMsg();
    OnClick("Root/Order", [] { WindowMgr::OpenWindow<OrderWindow>(); });
    Listen(SendType::NextHit, &GuideWindow::NextHint);
    Listen(SendType::BaseTutorialStateChange, &GuideWindow::CheckTutorial);
}

void GuideWindow::OnUpdate() {
    m_boost->Update();
    if (Input::Instance().PointerPressed()) {
        m_curHint->Hide(true);
        CheckTutorial();
    }
}

// After the frame's routines, which may have begun a step, and the camera's move.
void GuideWindow::OnLateUpdate() {
    RefreshPointers();
}

void GuideWindow::ShowHint() {
    m_curHint->Show(TutorialMgr::Instance().GetRefGuideDes(m_curHintID + 1));
}

void GuideWindow::NextHint() {
    m_boost->Reset();
    m_awaitsTap = false;
    ++m_curHintID;
    ShowHint();
}

void GuideWindow::CloseHint() {
    using enum BaseTutorialState;
    TutorialMgr& tutorial = TutorialMgr::Instance();
    switch (m_curHintID) {
        case kWelcome: return tutorial.NextBaseTutorial(Welcome);
        case kStationUpgraded: NextHint(); return tutorial.NextBaseTutorial(UpgradeGrape);
        case kWorker: return NextHint();
        case kTruck: return tutorial.NextBaseTutorial(WorkerDesc);
        case kCarcassCut: return tutorial.NextBaseTutorial(AcceptOrder);
        case kFarewell: return tutorial.NextBaseTutorial(UpgradeOffice);
        default: return;
    }
}

void GuideWindow::CheckTutorial() {
    const TutorialMgr& tutorial = TutorialMgr::Instance();
    m_boost->SetOffered(tutorial.CanAddSpeed());
    m_awaitsTap =
        tutorial.CantMove(false) || tutorial.baseTutorialState() == BaseTutorialState::Forklift;
}

// The finger and the order button make way for the window that they lead to. The button comes back
// if that is closed with the order not accepted. The finger lies in the middle of the screen, and
// it and the caption wait until the camera has brought the step's subject there.
void GuideWindow::RefreshPointers() {
    const bool isAlone = WindowMgr::OpenList().size() <= 1;
    const BaseTutorialState step = TutorialMgr::Instance().baseTutorialState();
    if (!isAlone) m_awaitsTap = false;
    const bool isPointing = m_awaitsTap && CameraViewMgr::Instance().IsOnTarget();
    m_clickGuide->SetActive(isPointing);
    m_btnOrder->SetActive(isAlone && step == BaseTutorialState::AcceptOrder);

    // In a step that asks for a tap, the caption comes and goes with the finger.
    const bool isTapped = TutorialMgr::Instance().CantMove(false) && !m_awaitsTap;
    const bool isWaiting = m_awaitsTap && !isPointing;
    RefreshCaption(isAlone && !isTapped && !isWaiting && !m_curHint->IsShown());
}

void GuideWindow::RefreshCaption(bool isFree) {
    const std::string step = ToText(TutorialMgr::Instance().baseTutorialState());
    for (Node* caption : m_captions->Children()) {
        caption->SetActive(isFree && caption->Name() == step);
    }
}

}  // namespace ham

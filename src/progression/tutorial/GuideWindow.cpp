#include "progression/tutorial/GuideWindow.h"

#include "engine/core/Input.h"
#include "progression/orders/OrderWindow.h"
#include "progression/tutorial/TutorialMgr.h"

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
    m_curHint.emplace(Bind("Root/Hints"));
    m_boost.emplace(Bind("Root"), this);
    m_clickGuide = Bind("Root/Click");
    m_btnOrder = Bind("Root/Order");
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
        CloseHint();
        CheckTutorial();
    }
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
    m_curHint->Hide();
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

// The finger and the order button make way for the window that they lead to, and come back if it
// is closed with the step still to do.
void GuideWindow::RefreshPointers() {
    const bool isAlone = WindowMgr::OpenList().size() <= 1;
    const BaseTutorialState step = TutorialMgr::Instance().baseTutorialState();
    m_clickGuide->SetActive(isAlone && m_awaitsTap);
    m_btnOrder->SetActive(isAlone && step == BaseTutorialState::AcceptOrder);
}

}  // namespace ham

/*
 * Each showing runs Linger in the Work scope: it waits for a click or the end of the time,
 * triggers the leaving animation and then closes the window.
 */
#include "framework/ui/QJMsgTipWindow.h"

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"

namespace ham {
namespace {

constexpr float kShowTime = 1.5f;
constexpr float kLeaveTime = 0.5f;

}  // namespace

HAM_COMPONENT(QJMsgTipWindow);

void QJMsgTipWindow::InitCtrl() {
    m_txtTitle = Bind<Label>("Root/imgBG/txtTitle");
    m_anim = Bind<Animator>("Root/imgBG");
}

void QJMsgTipWindow::InitMsg() {
    m_dismissed = false;
    // This class's own OnCloseClick hides the base's and only sets m_dismissed, so a click also
    // gets the leaving animation.
    OnClick("Root/btnClose", &QJMsgTipWindow::OnCloseClick);
}

void QJMsgTipWindow::OnOpen() {
    m_anim->Restart();
    StartRoutine(Work(), Linger());
}

Routine QJMsgTipWindow::Linger() {
    const double end = Time::Now() + kShowTime;
    co_await Until([&] { return m_dismissed || Time::Now() >= end; });
    m_anim->SetTrigger("Close");
    co_await Seconds(kLeaveTime);
    CloseWindow();
}

}  // namespace ham

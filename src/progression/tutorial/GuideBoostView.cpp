/*
 * Turns a press on the button into a boost that lasts until the release. OnDown and OnUp just set
 * m_speedUp; Update, which must run each frame, reads it to call SpeedUp and to move the bar.
 */
#include "progression/tutorial/GuideBoostView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/services/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/core/SettingsMgr.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

/// The seconds of holding that fill the bar.
constexpr float kMaxAccTime = 0.5f;
constexpr float kHeldScale = 0.9f;

}  // namespace

GuideBoostView::GuideBoostView(Node* node, Binder* holder)
    : View(node, holder), m_imgAddSpeedFill(Bind<Image>("SpeedSlider/slider")) {
    Reset();
}

void GuideBoostView::InitMsg() {
    auto* trigger = Bind<PointerTrigger>("Btn_AddSpeed");
    Listen(trigger, trigger->On(PointerEvent::Down), &GuideBoostView::OnDown);
    Listen(trigger, trigger->On(PointerEvent::Up), &GuideBoostView::OnUp);
}

void GuideBoostView::Update() {
    if (m_speedUp) TutorialMgr::Instance().SpeedUp();
    const float change = m_speedUp ? Time::Delta() : -Time::Delta();
    // The bar drains as fast as it fills: 0.2 seconds of holding give 0.2 / 0.5 = 0.4 of it. The
    // boost itself does not depend on the bar.
    m_curAccTime = std::clamp(m_curAccTime + change, 0.0f, kMaxAccTime);
    m_imgAddSpeedFill->SetFillAmount(m_curAccTime / kMaxAccTime);
    m_addSpeedFillBg->SetActive(m_btnAddSpeed->IsActive() && m_curAccTime > 0);
}

void GuideBoostView::SetOffered(bool offered) {
    // GuideWindow calls this on each touch. Without the early return, that would reset the button
    // and break off a hold.
    if (offered == m_btnAddSpeed->IsActive()) return;
    // Reset hides the button, so it has to come before the lines that show it.
    Reset();
    m_speedFinger->SetActive(offered);
    m_btnAddSpeed->SetActive(offered);
}

void GuideBoostView::Reset() {
    // Hiding the button in the middle of a hold thus ends the boost too, whether or not a release
    // follows.
    OnUp();
    m_curAccTime = 0;
    m_btnAddSpeed->SetActive(false);
    m_addSpeedFillBg->SetActive(false);
}

void GuideBoostView::OnDown() {
    m_speedFinger->SetActive(false);
    SettingsMgr::Instance().PlayVibrate(HapticPreset::LightImpact);
    m_speedUp = true;
    m_btnAddSpeed->SetLocalScale(Vec3{kHeldScale});
}

void GuideBoostView::OnUp() {
    m_speedUp = false;
    m_btnAddSpeed->SetLocalScale(Vec3{1});
}

}  // namespace ham

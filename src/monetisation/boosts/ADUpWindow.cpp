/*
 * Presents one offer and passes the player's answer back to it. OpenWindow stores and pauses the
 * offer before the window opens, since OnPreOpen reads it. Answer hands the result to
 * ADUpInfo::Use, which also lifts the pause.
 */
#include "monetisation/boosts/ADUpWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/data/RefLanguage.h"
#include "monetisation/ads/AdType.h"
#include "monetisation/boosts/ADUpInfo.h"
#include "monetisation/boosts/OfferLook.h"

namespace ham {

HAM_COMPONENT(ADUpWindow);

void ADUpWindow::OpenWindow(ADUpInfo& info) {
    // A second call must not replace m_adUpInfo, or the first offer would stay paused without an
    // answer.
    if (HasOpen()) return;
    m_adUpInfo = &info;
    info.SetPause();
    WindowMgr::OpenWindow<ADUpWindow>();
}

void ADUpWindow::InitCtrl() {
    m_imgIcon = Bind<Image>("Root/bg/imgIcon");
    m_txtMul = Bind<Label>("Root/bg/Mul/Text");
    m_txtDesc = Bind<Label>("Root/bg/txtDesc");
    // Fixed text that matches the 300 seconds of kUseTime in ADUpInfo.cpp; the two have to change
    // together.
    Bind<Label>("Root/bg/time/Text")->SetText("00 : 05 : 00");
}

void ADUpWindow::OnPreOpen() {
    m_offer.Open();
    SetADUpIcon(m_imgIcon, m_adUpInfo->AdUpType());
    const std::array mul{ToText(m_adUpInfo->CurMul())};
    Util::SetTextFormat(m_txtMul, "x{0}", mul[0]);
    Util::SetTextFormat(m_txtDesc, "Get the working {0}",
                        Highlighted(RefLanguage::GetValueParam("Speed X{0}", mul)));
}

void ADUpWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &ADUpWindow::Decline);
    OnClick("Root/bg/Btn_ADS", &ADUpWindow::OnAdClick);
}

void ADUpWindow::OnAdClick() {
    // Indexed by ADUpType, so the order must follow that enum.
    constexpr std::array kAdTypes{AdType::MachineUp, AdType::TruckUp, AdType::ForkliftUp};
    m_offer.Watch(kAdTypes[static_cast<size_t>(m_adUpInfo->AdUpType())], [this] { SuccessAD(); });
}

void ADUpWindow::Decline() {
    m_offer.Settle([this] { Answer(false); });
}

void ADUpWindow::Answer(bool use) {
    m_adUpInfo->Use(use);
    CloseWindow();
}

}  // namespace ham

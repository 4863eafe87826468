/*
 * Draws one offer from its ADUpInfo, which it reads but does not change. Refresh picks the button,
 * the badge or neither by state and is called on state changes. Update runs between those, moving
 * the fill or the clock and rewriting a label only when its value differs.
 */
#include "monetisation/boosts/ADUpView.h"

#include "engine/core/Clock.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/boosts/ADUpInfo.h"
#include "monetisation/boosts/ADUpWindow.h"
#include "monetisation/boosts/OfferLook.h"

namespace ham {

ADUpView::ADUpView(Node* button, Node* badge, ADUpInfo& info)
    : View(button),
      m_badge(badge),
      m_imgTimeIcon(Util::GetChildControl<Image>(badge, "Icon")),
      m_txtTime(Util::GetChildControl<Label>(badge, "Time/Text")) {
    // The base's OnClick has to be named in full, because this class's own OnClick hides it.
    View::OnClick(button->Get<Button>(), &ADUpView::OnClick);
    SetData(info);
}

bool ADUpView::IsUncovered() {
    return WindowMgr::OpenList().size() < 2;
}

void ADUpView::SetData(ADUpInfo& info) {
    m_info = &info;
    ChangeIcon();
}

void ADUpView::OnClick() {
    ADUpWindow::Instance().OpenWindow(*m_info);
}

void ADUpView::Refresh() {
    GetNode()->SetActive(m_info->State() == ADUpState::Show);
    m_badge->SetActive(m_info->State() == ADUpState::InUse);
    RefreshEffect();
    Update();
}

void ADUpView::ChangeIcon() {
    const ADUpType type = m_info->AdUpType();
    if (type == ADUpType::ForkliftUp) m_imgBG->SetColor(ToolMgr::HexToColor("#004EFF"));
    if (type == ADUpType::TruckUp) m_imgBG->SetColor(ToolMgr::HexToColor("#FFD200"));
    SetADUpIcon(m_imgIcon, type);
    SetADUpIcon(m_imgTimeIcon, type);
}

void ADUpView::Update() {
    if (m_info->State() == ADUpState::Show) {
        // Empties within each phase, so it jumps back to full when the offer drops from x4 to x2.
        // After 5 of 20 seconds it stands at 0.75.
        m_imgFill->SetFillAmount(1 - m_info->GetTimeProgress());
        if (std::exchange(m_curMul, m_info->CurMul()) != m_info->CurMul()) {
            Util::SetTextFormat(m_txtMul, "x{0}", m_curMul);
        }
    } else if (m_info->State() == ADUpState::InUse) {
        RefreshTime();
    }
}

void ADUpView::RefreshTime() {
    const int seconds = m_info->GetUseTimeSpan();
    // m_secondsLeft starts at -1, so the first call writes the label.
    if (std::exchange(m_secondsLeft, seconds) != seconds) {
        m_txtTime->SetText(SpanText(seconds, "mm:ss"));
    }
}

}  // namespace ham

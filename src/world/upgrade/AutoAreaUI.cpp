/*
 * Writes the fixed unlock price once, then keeps the button's colour and its response to presses
 * in step with whether the area can be unlocked. A press unlocks through the AutoAreaInfo it was
 * given and then runs the caller's action, if there is one.
 */
#include "world/upgrade/AutoAreaUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "world/autoarea/AutoAreaInfo.h"

namespace ham {
namespace {

constexpr auto kAffordableColor = "#4CE700FF";
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

}  // namespace

AutoAreaUI::AutoAreaUI(Node* itemGO, AutoAreaInfo* areaInfo, std::function<void()> action)
    : View(itemGO),
      m_areaInfo(areaInfo),
      m_action(std::move(action)),
      m_button(Bind<Button>("Image/Button")),
      m_buttonImage(Bind<Image>("Image/Button")) {
    Bind<Label>("Image/Text")->SetText(ToolMgr::ACNum(AutoAreaInfo::kUnlockCost));
}

void AutoAreaUI::InitMsg() {
    // Draws the present state at once, since the listener below only answers later changes.
    Refresh();
    OnClick(m_button, &AutoAreaUI::OnUnlockClick);
    Listen(SendType::GoldChange, &AutoAreaUI::Refresh);
}

void AutoAreaUI::Refresh() {
    const bool affordable = m_areaInfo->CanUnlcok();
    m_buttonImage->SetColor(affordable ? ToolMgr::HexToColor(kAffordableColor) : kGrey);
    m_button->SetInteractable(affordable);
}

void AutoAreaUI::OnUnlockClick() {
    m_areaInfo->Unlock();
    if (m_action) m_action();
}

}  // namespace ham

/*
 * Offers one upgrade at a time at a point in the scene. SetData connects the button and the
 * listeners, Show swaps in the item, place and follow-up action, and gold changes redraw the price
 * and lock.
 */
#include "world/upgrade/UpgradeUnlockUI.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/upgrade/BaseUpgradeData.h"

namespace ham {

UpgradeUnlockUI::UpgradeUnlockUI(Node* itemGO)
    : View(itemGO),
      m_canvas(Bind("Canvas")),
      m_lock(Bind("Canvas/Image/Btn/bg_gray")),
      m_price(Bind<Label>("Canvas/Image/Text_money")),
      m_animator(Bind<Animator>("Canvas/Image")) {}

void UpgradeUnlockUI::SetData() {
    CheckTutorial();
    Refresh();
    OnClick("Canvas/Image/Btn", &UpgradeUnlockUI::OnUnlockClick);
    Listen(SendType::GoldChange, &UpgradeUnlockUI::Refresh);
    Listen(SendType::TutorialChange, &UpgradeUnlockUI::CheckTutorial);
}

void UpgradeUnlockUI::Show(BaseUpgradeData* info, Vec3 pos, std::function<void()> action) {
    m_info = info;
    m_action = std::move(action);
    GetNode()->SetPosition(pos);
    // Must come before Refresh, which does nothing while the canvas is hidden.
    m_canvas->SetActive(true);
    Refresh();
}

void UpgradeUnlockUI::Hide() {
    m_canvas->SetActive(false);
}

void UpgradeUnlockUI::CheckTutorial() {
    // Switches the whole node, whereas Show and Hide switch the canvas inside it, so an offer made
    // during the tutorial appears once it ends.
    GetNode()->SetActive(!TutorialMgr::Instance().InBaseTutorial());
}

void UpgradeUnlockUI::Refresh() {
    // Hide leaves m_info set, so the canvas tells whether anything is on offer.
    if (!m_info || !m_canvas->IsActive()) return;
    const bool locked = !m_info->CanUpgrade();
    m_price->SetText(ToolMgr::ACNum(m_info->GetCost()));
    m_lock->SetActive(locked);
    m_animator->SetBool("affordable", !locked);
}

void UpgradeUnlockUI::OnUnlockClick() {
    // TryUpgrade doesn't report a refusal, so without this test the action could run with nothing
    // bought.
    if (!m_info || !m_info->CanUpgrade()) return;
    // The purchase makes the owner offer the next one, which replaces the action.
    const std::function<void()> action = m_action;
    m_info->TryUpgrade(false);
    if (action) action();
}

}  // namespace ham

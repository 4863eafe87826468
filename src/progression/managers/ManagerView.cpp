/*
 * Draws one card of the list and turns its button into either a hire or a release. A hire goes
 * through ManagersWindow, which knows the position being filled; a release finds the position from
 * the card's own record. Both end in ManagerPosInfo::AssignMgr, so the position and the card
 * change together. SetData must supply a card before the button is used.
 */
#include "progression/managers/ManagerView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/managers/ManagersWindow.h"

namespace ham {
namespace {

constexpr auto kHireColor = "#A658FF";
constexpr auto kResetColor = "#FF5858";
/// Leaves only the outline of a manager who is yet to be found.
constexpr Color kLockColor{0, 0, 0, 109 / 255.0f};
constexpr Color kShowColor = kWhite;
constexpr auto kEffectPattern = "##.#%";

void Vacate(int posID) {
    auto* group = ManagerCardMgr::Instance().CurWorldGroup();
    // The saved place may lie beyond the positions that exist, in which case nothing is freed.
    if (!group || posID > group->MgrCardPosCount()) return;
    // Positions count from 1 and the list from 0: position 3 is element 2.
    group->GetManagerPosInfos()[static_cast<size_t>(posID - 1)].AssignMgr(0);
}

}  // namespace

ManagerView::ManagerView(Node* node) : ManagerCardView(node) {
    OnClick("Btn_Hire", &ManagerView::OnBtnClick);
}

void ManagerView::SetData(const ManagerCardInfo& card) {
    m_cardInfo = &card;
    Refresh();
}

void ManagerView::Refresh() {
    ShowCard(*m_cardInfo);
    Bind<Label>("Name")->SetText(m_cardInfo->RefCard().Name);
    Bind<Image>("ManagerIcon/Icon")->SetColor(m_cardInfo->IsUnlock() ? kShowColor : kLockColor);
    Util::SetExtensionActive(Bind("mask"), !m_cardInfo->IsUnlock());

    // Looks at the current world only, so a manager who works in another world can still be hired
    // here.
    const bool isPlaced = m_cardInfo->GetAssignID() != 0;
    Util::SetText(Bind<Label>("Btn_Hire/Text"), isPlaced ? "Reset" : "Hire");
    Bind<Image>("Btn_Hire")->SetColor(ToolMgr::HexToColor(isPlaced ? kResetColor : kHireColor));
    RefreshSkill();
}

void ManagerView::RefreshSkill() {
    const auto& skills = m_cardInfo->GetSkillsList();
    for (const char* part : {"Skills", "ManagerIcon/tip"}) Bind(part)->SetActive(!skills.empty());
    if (skills.empty()) return;

    // Only the first skill is described, even when the card has several.
    const RefManagerCardSkill& skill = *skills.front();
    // With false the placement is ignored, so the list shows what an unplaced manager would bring.
    const float effect = m_cardInfo->GetSkillEffect(skill.Skill, false);
    Util::SetSprite(Bind<Image>("ManagerIcon/tip/Image"), skill.IconStr, "UI/skillIcon");
    Util::SetText(Bind<Label>("Skills/txtTitle"), ToText(m_cardInfo->RefCard().ManagerCardType));
    Util::SetText(Bind<Label>("Skills/txtDesc"), skill.Desc);
    Bind<Label>("Skills/txtCur")->SetText(NumberText(effect, kEffectPattern));
    // One level adds LvMul: an effect of 0.1 with a LvMul of 0.05 shows 0.15 as the next value.
    Bind<Label>("Skills/txtNext")->SetText(NumberText(effect + skill.LvMul, kEffectPattern));
}

void ManagerView::OnBtnClick() {
    // A change of placement refills the list, and with it this cell.
    const ManagerCardInfo& card = *m_cardInfo;
    // The button does nothing for a locked card, although it still reads "Hire".
    if (!card.IsUnlock()) return;

    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    if (card.GetAssignID() != 0) {
        Vacate(card.GetAssignID());
    } else {
        ManagersWindow::Instance().SelectCard(&card);
        // Only a hire made during the HireMgr step finishes the tutorial; at other steps the saved
        // step stays as it is.
        if (cards.TutorialType() == MgrTutorialType::HireMgr) {
            cards.SetTutorial(MgrTutorialType::Finished, true);
        }
    }
    Send::SendMsg(SendType::MgrCardAssignChange, card.RefCard().ManagerCardType);
}

}  // namespace ham

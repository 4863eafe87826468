/*
 * Shows one manager position as a row and opens the card list for it when the row is clicked.
 * SetData must come first, since both drawing and clicking use the position it stores. The row
 * does not listen for changes itself; whoever owns it calls SetData again.
 */
#include "progression/managers/ManagerPanelView.h"

#include "engine/ui/Image.h"
#include "framework/core/ToolMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/managers/ManagersWindow.h"

namespace ham {
namespace {

constexpr auto kVacantColor = "#98EEC4";

}  // namespace

ManagerPanelView::ManagerPanelView(Node* node) : ManagerCardView(node) {
    OnClick(Util::AddMissingComponent<Button>(node), &ManagerPanelView::OnRowClick);
}

void ManagerPanelView::SetData(ManagerPosInfo& posInfo) {
    m_posInfo = &posInfo;
    RefreshMgr();
}

void ManagerPanelView::RefreshMgr() {
    // An empty position holds 0, for which no card is found, and the null selects the vacant look
    // below.
    const ManagerCardInfo* card =
        ManagerCardMgr::Instance().GetCardInfo(m_posInfo->AssignMgrCardID());
    for (const char* part : {"ManagerIcon", "Slider", "Skills"})
        Bind(part)->SetActive(card != nullptr);
    Bind("Add")->SetActive(!card);
    if (card) {
        ShowCard(*card);
        ShowSkills(*card);
    } else {
        Bind<Image>("bg")->SetColor(ToolMgr::HexToColor(kVacantColor));
    }
}

void ManagerPanelView::ShowSkills(const ManagerCardInfo& card) {
    const auto& skills = card.GetSkillsList();
    size_t index = 0;
    for (Node* slot : Bind("Skills")->Children()) {
        // Slots beyond the card's skills are hidden, which also clears what an earlier card left
        // in a reused row. Skills beyond the number of slots are not shown.
        slot->SetActive(index < skills.size());
        if (!slot->IsActive()) continue;
        Util::SetSprite(Util::GetChildControl<Image>(slot, "Image"), skills[index++]->IconStr,
                        "UI/skillIcon");
    }
}

void ManagerPanelView::OnRowClick() {
    ManagersWindow::Instance().SetData(*m_posInfo);
}

}  // namespace ham

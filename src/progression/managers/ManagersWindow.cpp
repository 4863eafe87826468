/*
 * Lets the player choose a card for one position, given by SetData before the window opens. The
 * list is taken once at that moment, and later messages redraw its cells without sorting it again.
 * A chosen card goes to the stored position and closes the window. While the tutorial pointer is
 * shown, scrolling is held.
 */
#include "progression/managers/ManagersWindow.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "monetisation/shop/ShopWindow.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/managers/ManagerPositionWindow.h"

namespace ham {

HAM_COMPONENT(ManagersWindow);

void ManagersWindow::SetData(ManagerPosInfo& posInfo) {
    m_posInfo = &posInfo;
    // Both the position and the list must be set before the window opens, because OnPreOpen
    // already draws from the list.
    m_infoList = ManagerCardMgr::Instance().GetTypeList(ManagerPosInfo::CardType);
    WindowMgr::OpenWindow<ManagersWindow>();
}

void ManagersWindow::SelectCard(const ManagerCardInfo* card) {
    if (!m_posInfo) return;
    m_posInfo->AssignMgr(card ? card->RefCard().Index : 0);
    // Null empties the position and leaves the window open for another choice.
    if (card) CloseWindow();
}

void ManagersWindow::InitCtrl() {
    m_scroll = Bind<ScrollView>("Root/bg/Box_Managers");
    m_list = Bind<RecyclingList>("Root/bg/Box_Managers");
    m_list->SetFiller([this](Node* cell, int id) { FillCell(cell, id); });
    m_pointer.emplace(Bind("Tutorial"));
}

void ManagersWindow::OnPreOpen() {
    m_scroll->SetOffset(0);
    RefreshList();
}

void ManagersWindow::InitMsg() {
    OnClick("Root/bg/Title/Btn_closed", &ManagersWindow::OnCloseClick);
    OnClick("Root/bg/Getmanager/Btn", &ManagersWindow::OnShopClick);
    Listen(SendType::MgrCardAssignChange, &ManagersWindow::RefreshList);
    Listen(SendType::MgrTutorialChange, &ManagersWindow::RefreshPointer);
}

void ManagersWindow::OnShopClick() {
    // The position window is closed as well, so that neither manager window stays open with the
    // shop.
    WindowMgr::CloseWindow<ManagerPositionWindow>();
    CloseWindow();
    ShopWindow::Instance().SetData(ShopPageType::Chest);
}

void ManagersWindow::RefreshList() {
    m_list->ShowList(static_cast<int>(m_infoList.size()));
    RefreshPointer();
}

void ManagersWindow::FillCell(Node* cell, int id) {
    ManagerView& view = m_viewList.try_emplace(cell, cell).first->second;
    // List ids count from 1, so id 1 is element 0.
    view.SetData(*m_infoList[static_cast<size_t>(id - 1)]);
}

void ManagersWindow::RefreshPointer() {
    Node* target = nullptr;
    for (const auto& [cell, view] : m_viewList) {
        const bool isSought =
            view.CardInfo().RefCard().Index == ManagerCardMgr::TUTORIAL_MGR_CARD_ID;
        // A hidden cell may still hold the sought card from an earlier fill, so only a visible one
        // can be the target.
        if (isSought && cell->IsActiveInScene()) target = view.HireButton();
    }
    m_pointer->PointAt(target);
    // Scrolling could move the button away from under the pointer, so it is off for as long as the
    // pointer is shown.
    m_scroll->SetEnabled(!m_pointer->IsShown());
}

}  // namespace ham

/*
 * Lists the current world's manager positions in recycled rows, followed by an offer to buy
 * another. Opening picks the world's group, which the refresh methods then read without a null
 * check. Messages about placements, diamonds and the tutorial each redraw the part they affect.
 * Since rows are reused, the tutorial pointer is worked out again after every fill.
 */
#include "progression/managers/ManagerPositionWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "framework/ui/QJUILoopList.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {

HAM_COMPONENT(ManagerPositionWindow);

void ManagerPositionWindow::InitCtrl() {
    m_loopList = Bind<QJUILoopList>("Root/bg/Box_Managers");
    m_pointer.emplace(Bind("Tutorial"));
}

void ManagerPositionWindow::OnPreOpen() {
    m_worldGroup = ManagerCardMgr::Instance().CurWorldGroup();
    // A world without a group has nothing to show, and the refreshes below would dereference null.
    if (!m_worldGroup) return CloseWindow();
    m_loopList->OnOpen([this](QJUILoopList::Cell& cell, int index) { FillRow(cell.child, index); });
    RefreshExtra();
    RefreshList();
}

void ManagerPositionWindow::InitMsg() {
    OnClick("Root/bg/Title/Btn_closed", &ManagerPositionWindow::OnCloseClick);
    OnClick("Root/bg/Box_Managers/list/Extra/Btn_unlock", &ManagerPositionWindow::OnExtraClick);
    Listen(SendType::MgrCardAssignChange, &ManagerPositionWindow::RefreshList);
    Listen(SendType::MgrTutorialChange, &ManagerPositionWindow::RefreshPointer);
    Listen(SendType::DiamondChange, &ManagerPositionWindow::RefreshExtra);
}

void ManagerPositionWindow::OnClose() {
    m_loopList->OnClose();
}

void ManagerPositionWindow::OnExtraClick() {
    if (!m_worldGroup->CanAddPos()) return QJMsgTipWindow::ShowTip("Not much diamonds");
    m_worldGroup->AddPos();
    // A new position changes the price and may be the last one, so the offer is redrawn along with
    // the list.
    RefreshExtra();
    RefreshList();
}

void ManagerPositionWindow::RefreshExtra() {
    Bind("Root/bg/Box_Managers/list/Extra")->SetActive(!m_worldGroup->IsMaxPos());
    Bind<Label>("Root/bg/Box_Managers/list/Extra/Btn_unlock/Text")
        ->SetText(ToText(m_worldGroup->GetPosCost()));

    const bool canPay = m_worldGroup->CanAddPos();
    Image* button = Bind<Image>("Root/bg/Box_Managers/list/Extra/Btn_unlock");
    button->SetColor(ToolMgr::HexToColor(canPay ? "#00E584" : "#C8C8C8"));
    button->SetShadowColor(ToolMgr::HexToColor(canPay ? "#00B906" : "#A6A6A6"));
}

void ManagerPositionWindow::RefreshList() {
    m_loopList->ShowList(m_worldGroup->MgrCardPosCount());
    Node* extra = Bind("Root/bg/Box_Managers/list/Extra");
    // Showing the list may add rows to the same parent, so the offer is moved back behind them.
    extra->SetSiblingIndex(extra->Parent()->ChildCount());
    m_loopList->RefreshList(true);
}

void ManagerPositionWindow::FillRow(Node* row, int index) {
    // Each row node gets its view once, on first use; later fills find it and only change its
    // position.
    ManagerPanelView& view = m_viewDic.try_emplace(row, row).first->second;
    view.SetData(m_worldGroup->GetManagerPosInfos()[static_cast<size_t>(index)]);
    // The row that the finger was on may just have been given to another position.
    RefreshPointer();
}

void ManagerPositionWindow::RefreshPointer() {
    const ManagerPanelView* first = nullptr;
    for (const auto& [row, view] : m_viewDic) {
        // A view remembers its last position after its row is hidden, so inactive rows must be
        // skipped.
        if (!row->IsActiveInScene() || view.PosInfo().AssignMgrCardID() != 0) continue;
        // The map is ordered by node address, not by place on screen, so the lowest position index
        // has to be sought among the vacant rows.
        if (!first || view.PosInfo().Index() < first->PosInfo().Index()) first = &view;
    }
    // With no vacant row in sight, null leaves the pointer without a target.
    m_pointer->PointAt(first ? first->GetNode() : nullptr);
}

}  // namespace ham

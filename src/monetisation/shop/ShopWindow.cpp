/*
 * Gathers the shop's sections in one scrolling window and opens it at the page asked for. SetData
 * stores the page before opening, because ScrollToPage reads it later. Each opening first lets the
 * groups register their listeners and then refreshes them, and messages about items or diamonds
 * refresh everything again.
 */
#include "monetisation/shop/ShopWindow.h"

#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "monetisation/shop/ChestPanel.h"
#include "monetisation/shop/TimeWarpPanel.h"
#include "monetisation/store/AdTicketPanel.h"
#include "monetisation/store/IAPPanel.h"

namespace ham {

HAM_COMPONENT(ShopWindow);

void ShopWindow::SetData(ShopPageType page) {
    m_pageType = page;
    WindowMgr::OpenWindow<ShopWindow>();
}

template <class Panel>
void ShopWindow::AddGroup(ShopPageType page) {
    // The page's text is also the name of its node, so the two must match.
    m_groups[page] = std::make_unique<Panel>(Bind("Root/Scroll/groups/" + ToText(page)), this);
}

void ShopWindow::InitCtrl() {
    m_topPanel.emplace(Bind("Root/Top/TopPanel"), this);
    m_scroll = Bind<ScrollView>("Root/Scroll");
    AddGroup<ChestPanel>(ShopPageType::Chest);
    AddGroup<TimeWarpPanel>(ShopPageType::TimeWarp);
    AddGroup<IAPPanel>(ShopPageType::Diamond);
    AddGroup<AdTicketPanel>(ShopPageType::Ticket);
    // These two offers stand outside m_groups, so RefreshList handles them apart and ScrollToPage
    // cannot find them.
    m_iapList.emplace_back(IAPRewardType::MarketingExpert,
                           Bind("Root/Scroll/groups/MarketingExpert"));
    m_iapList.emplace_back(IAPRewardType::OfflineManager,
                           Bind("Root/Scroll/groups/OfflineManager"));
}

void ShopWindow::OnPreOpen() {
    // The window stays at the top if the page has no group to scroll to.
    m_scroll->SetOffset(0);
    m_topPanel->OnOpen();
    for (const auto& [page, group] : m_groups) group->OnOpen();
    RefreshList();
}

void ShopWindow::InitMsg() {
    OnClick("Root/Top/Btn_closed", &ShopWindow::OnCloseClick);
    Listen(SendType::UseItemChange, &ShopWindow::RefreshList);
    Listen(SendType::UnLockItemSuccess, &ShopWindow::RefreshList);
    Listen(SendType::DiamondChange, &ShopWindow::RefreshList);
}

void ShopWindow::OnOpen() {
    StartRoutine(Work(), ScrollToPage());
}

void ShopWindow::RefreshList() {
    for (const auto& [page, group] : m_groups) group->Refresh();
    for (IAPItemView& offer : m_iapList) offer.RefreshData();
}

Routine ShopWindow::ScrollToPage() {
    // The groups have their places only after the frame's layout.
    co_await NextFrame();
    const auto group = m_groups.find(m_pageType);
    if (group == m_groups.end()) co_return;
    const Node* node = group->second->GetNode();
    // The top edge lies further below zero the lower the group is. With a y of -900 and a box that
    // reaches 50 above it, the top is -850 and the offset 850. A range of 600 would cut that to
    // 600, so the view stops at the end of the list.
    const float top = node->LocalPosition().y + Rect::BoxOf(node).max.y;
    m_scroll->SetOffset(std::clamp(-top, 0.0f, m_scroll->Range()));
}

}  // namespace ham

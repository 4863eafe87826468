#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "framework/ui/BaseWindow.h"
#include "monetisation/shop/ShopGroupPanel.h"
#include "monetisation/store/IAPItemView.h"
#include "world/hud/TopDataPanel.h"

namespace ham {

class ScrollView;

// Each page is named after its node in the scrolling list.
BOOST_DEFINE_ENUM_CLASS(ShopPageType, MarketingExpert, OfflineManager, Diamond, Chest, Ticket,
                        TimeWarp)

/// The shop: one scrolling list of groups. The template hides all that is sold for money.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    /// Opens the shop at that page, where later openings start as well.
    void SetData(ShopPageType page);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOpen() override;

    template <class Panel>
    void AddGroup(ShopPageType page);
    void RefreshList();
    Routine ScrollToPage();

    std::optional<TopDataPanel> m_topPanel;
    ScrollView* m_scroll = nullptr;
    std::map<ShopPageType, std::unique_ptr<ShopGroupPanel>> m_groups;
    std::deque<IAPItemView> m_iapList;
    ShopPageType m_pageType = ShopPageType::MarketingExpert;
};

}  // namespace ham

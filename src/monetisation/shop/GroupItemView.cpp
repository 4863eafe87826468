/*
 * Binds the parts that shop entries share and turns a press of the buy button into a purchase or a
 * tip. OnClick makes the check and Buy the purchase, and a derived entry can replace either.
 */
#include "monetisation/shop/GroupItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "monetisation/shop/ShopItemInfo.h"

namespace ham {

GroupItemView::GroupItemView(Node* node, std::string_view mulPath)
    : View(node),
      m_txtTitle(Bind<Label>("BG/txt_bg/txtCount")),
      m_imgIcon(Bind<Image>("BG/bg/icon (1)")),
      m_txtMul(Bind<Label>(mulPath)),
      m_button(Bind<Button>("BG/btnBuy")),
      m_txtCost(Bind<Label>("BG/btnBuy/layout/Text")) {
    // The lambda makes a virtual call at the time of the press, so a derived class's OnClick runs
    // although the base constructor binds it.
    View::OnClick(m_button, [this] { OnClick(); });
}

void GroupItemView::SetData(ShopItemInfo* info) {
    m_info = info;
    Refresh();
}

void GroupItemView::OnClick() {
    if (m_info->CanUnLock()) {
        Buy();
    } else if (m_info->Record().UnLockType == UnLockType::Diamond) {
        QJMsgTipWindow::ShowTip("Not much diamonds");
    }
}

void GroupItemView::Buy() {
    m_info->UnLock(0);
}

}  // namespace ham

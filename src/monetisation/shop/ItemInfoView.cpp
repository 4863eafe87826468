/*
 * Fills the popup from one shop item and hides it on closing or when an unlock does not fail.
 */
#include "monetisation/shop/ItemInfoView.h"

#include "engine/ui/Label.h"
#include "monetisation/shop/ShopItemInfo.h"

namespace ham {

ItemInfoView::ItemInfoView(Node* node) : View(node) {
    OnClick("Btn_closed", [this] { GetNode()->SetActive(false); });
    OnClick("btnUnlock", &ItemInfoView::OnUnlockClick);
}

void ItemInfoView::SetData(const ShopItemInfo& info) {
    // Only the address is kept, so the item must outlive its use here.
    m_info = &info;
    Bind<Label>("txtDesc")->SetText(info.GetDesc());
    Bind<Label>("txtProgress")->SetText(info.GetProgress());
    Bind("btnUnlock")->SetActive(!info.FindItem());
    Util::SetExtensionActive(GetNode(), true);
}

void ItemInfoView::OnUnlockClick() {
    // An item that is already unlocked closes the popup too.
    if (m_info->TryUnLockItem() != UnLockItemResult::Fail) GetNode()->SetActive(false);
}

}  // namespace ham

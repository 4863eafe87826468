#pragma once

#include "framework/ui/View.h"

namespace ham {

class ShopItemInfo;

/// A popup about one shop item, "ui/Prefab/ItemInfo", which offers to unlock it while it is locked.
/// No button leads here.
class ItemInfoView : public View {
public:
    explicit ItemInfoView(Node* node);

    void SetData(const ShopItemInfo& info);

private:
    void OnUnlockClick();

    const ShopItemInfo* m_info = nullptr;
};

}  // namespace ham

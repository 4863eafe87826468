#pragma once

#include "monetisation/shop/GroupItemView.h"

namespace ham {

class ShopItemInfo;

/// Sells a stretch of the current world's income, paid at once.
class TimeWarpView : public GroupItemView {
public:
    explicit TimeWarpView(Node* node) : GroupItemView(node) {}

    void SetData(ShopItemInfo* info);

private:
    void OnClick() override;

    ShopItemInfo* m_info = nullptr;
    /// The coins on show, which are the coins paid.
    double m_income = 0;
};

}  // namespace ham

#pragma once

#include "framework/ui/View.h"

namespace ham {

class ShopItemInfo;

/// One entry of a shop group, laid out like "ui/Prefab/ShopItem". It sells a row of the shop table;
/// an entry that sells something else takes its own data and overrides OnClick.
class GroupItemView : public View {
public:
    void SetData(ShopItemInfo* info);

protected:
    /// `mulPath` leads to the entry's second label.
    explicit GroupItemView(Node* node, std::string_view mulPath = "BG/bg/txtMul");

    virtual void Refresh() = 0;
    /// The buy button was pressed.
    virtual void OnClick();
    /// Buys the item, whose condition holds.
    virtual void Buy();

    ShopItemInfo* m_info = nullptr;
    Label* m_txtTitle;
    Image* m_imgIcon;
    Label* m_txtMul;
    Button* m_button;
    Label* m_txtCost;
};

}  // namespace ham

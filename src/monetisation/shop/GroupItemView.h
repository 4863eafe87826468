#pragma once

#include "framework/ui/View.h"

namespace ham {

/// One entry of a shop group, laid out like "ui/Prefab/ShopItem". A derived entry adds a SetData
/// for what it sells.
class GroupItemView : public View {
protected:
    /// `mulPath` leads to the entry's second label.
    explicit GroupItemView(Node* node, std::string_view mulPath = "BG/bg/txtMul");

    /// The buy button was pressed.
    virtual void OnClick() = 0;

    Label* m_txtTitle;
    Image* m_imgIcon;
    Label* m_txtMul;
    Button* m_button;
    Label* m_txtCost;
};

}  // namespace ham

#include "monetisation/shop/GroupItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ham {

GroupItemView::GroupItemView(Node* node, std::string_view mulPath)
    : View(node),
      m_txtTitle(Bind<Label>("BG/txt_bg/txtCount")),
      m_imgIcon(Bind<Image>("BG/bg/icon (1)")),
      m_txtMul(Bind<Label>(mulPath)),
      m_button(Bind<Button>("BG/btnBuy")),
      m_txtCost(Bind<Label>("BG/btnBuy/layout/Text")) {
    View::OnClick(m_button, [this] { OnClick(); });
}

}  // namespace ham

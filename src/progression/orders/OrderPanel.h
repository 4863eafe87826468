#pragma once

#include "framework/ui/View.h"

namespace ham {

/// The bottom bar's order button, with the countdown and progress of an accepted order.
class OrderPanel : public View {
public:
    OrderPanel(Node* node, Binder* holder);

    void OnOpen();

private:
    void Refresh();

    Node* m_tip = Bind("tip");
    Node* m_status = Bind("Image");
};

}  // namespace ham

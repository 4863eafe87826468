#pragma once

#include "framework/ui/View.h"

namespace ham {

/// A strip with the coin and diamond counters, "ui/Hud/Counters", into which rewards fly.
class TopDataPanel : public View {
public:
    /// It listens from OnOpen until `window` closes.
    TopDataPanel(Node* itemGO, Binder* window);

    void OnOpen();

private:
    void RefreshCoin();
    void OnShowFlyCoin(const Payload& msg);

    Label* m_txtMoney;
    Label* m_txtDiamond;
};

}  // namespace ham

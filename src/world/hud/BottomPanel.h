#pragma once

#include <memory>

#include "framework/ui/View.h"

namespace ham {

class OrderPanel;
class Rect;

/// The bottom of the main screen: the shop, double income with its countdown, and the order.
class BottomPanel : public View {
public:
    /// It listens from OnPreOpen until `window` closes.
    BottomPanel(Node* itemGO, Binder* window);
    ~BottomPanel() override;

    void OnPreOpen();

    /// No button leads to these.
    static void OnBtnAchievementClick();
    static void OnManagersClick();
    static void OnFreeChestClick();

private:
    void InitMsg();
    void OnBtnNoadClick();
    void OnBtnShopClick();
    void OnDoubleRVClick();
    void RefreshRightBtnPos();
    void RefreshDoubleRVState();
    void RefreshDoubleRVTime();

    Rect* m_rightBtns;
    Vec2 m_defaultRightBtnsPos;
    std::unique_ptr<OrderPanel> m_orderPanel;
};

}  // namespace ham

#pragma once

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"

namespace ham {

/// Offers the aircraft's cargo of coins for an ad. Either answer sends the aircraft away.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    /// Draws the reward afresh.
    void OpenWindow();

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOpen() override;

    void OnCloseClick();
    void SuccessAD();

    Node* m_bg = nullptr;
    Label* m_txtDesc = nullptr;
    Label* m_txtCount = nullptr;
    AdOffer m_offer;
};

}  // namespace ham

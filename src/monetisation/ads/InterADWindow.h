#pragma once

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"

namespace ham {

/// Sweetens an interstitial: pays a small reward, on a tap or after a countdown, and then asks for
/// the ad.
class InterADWindow : public BaseWindowWrapper<InterADWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnCloseClick();
    void Pay();
    void OnInterClose();

    Image* m_imgFill = nullptr;
    Label* m_txtMoney = nullptr;
    Label* m_txtDiamond = nullptr;
    double m_cashReward = 0;
    AdOffer m_offer;
};

}  // namespace ham

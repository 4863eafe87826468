#pragma once

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"

namespace ham {

/// Shows what the plant earned while the player was away. However it closes, that is paid.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    /// Shows the coins that wait in OfflineMgr; an open window is brought up to date.
    void OpenWindow();

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;
    void ShowTimeAway();
    void OnOKClick();
    void OnAdClick();
    void OnBuyClick();
    void Collect(int mul);

    AdOffer m_offer;
};

}  // namespace ham

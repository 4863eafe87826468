#pragma once

#include <deque>

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"
#include "progression/daily/SignItemView.h"

namespace ham {

/// The sign-in calendar, which opens by itself on a day that can be signed.
class SignWindow : public BaseWindowWrapper<SignWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void Refresh();
    void OnSignClick();
    void OnAdClick();
    void Sign(bool isAD);

    std::deque<SignItemView> m_days;
    AdOffer m_offer;
};

}  // namespace ham

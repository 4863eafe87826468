#pragma once

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"

namespace ham {

/// Hands over the diamonds for a whole set of missions.
class MissionRewardWindow : public BaseWindowWrapper<MissionRewardWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override { m_offer.Open(); }
    void InitMsg() override;
    void OnAdClick();
    void OnNoThanksClick();
    void Collect(int mul);

    AdOffer m_offer;
};

}  // namespace ham

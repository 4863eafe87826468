#pragma once

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"

namespace ham {

class ADUpInfo;

/// Offers five minutes of faster stun stations, trucks or forklifts for an ad.
class ADUpWindow : public BaseWindowWrapper<ADUpWindow> {
public:
    void OpenWindow(ADUpInfo& info);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override { Decline(); }

    void OnAdClick();
    void SuccessAD() { Answer(true); }
    void Decline();
    void Answer(bool use);

    Image* m_imgIcon = nullptr;
    Label* m_txtMul = nullptr;
    Label* m_txtDesc = nullptr;
    ADUpInfo* m_adUpInfo = nullptr;
    AdOffer m_offer;
};

}  // namespace ham

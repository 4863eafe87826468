#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

/// Sells no-ads for good. Every second refusal is followed by the offers for some days.
class NoAdPlusWindow : public BaseWindowWrapper<NoAdPlusWindow> {
private:
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnClose() override;

    void OnBuyClick();
    void RefreshBtn();
    void RefreshLimitTime();

    int m_closeCount = 0;
};

}  // namespace ham

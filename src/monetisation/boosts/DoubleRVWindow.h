#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

/// Banks double income, an ad at a time, and counts the ads towards their diamonds.
class DoubleRVWindow : public BaseWindowWrapper<DoubleRVWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshTime();
    void RefreshCount();
    void SuccessAD();

    Image* m_imgFill = nullptr;
    Label* m_txtTime = nullptr;
    Label* m_txtDiamond = nullptr;
    /// Its children are the pips, and the first child of each is its lit mark.
    Node* m_pips = nullptr;
};

}  // namespace ham

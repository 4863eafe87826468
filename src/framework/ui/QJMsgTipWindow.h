#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

class Animator;

/// The toast: a short message that goes by itself.
class QJMsgTipWindow : public BaseWindowWrapper<QJMsgTipWindow> {
public:
    /// While a toast is up, only its text changes.
    template <class... Args>
    static void ShowTip(std::string_view titleStr, const Args&... args) {
        Util::SetTextFormat(Instance().m_txtTitle, titleStr, args...);
        WindowMgr::OpenWindow<QJMsgTipWindow>();
    }

    static void ShowNoAdTip() { ShowTip("No Ad Ready!"); }

private:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    Routine Linger();
    void OnCloseClick() { m_dismissed = true; }

    Label* m_txtTitle = nullptr;
    Animator* m_anim = nullptr;
    bool m_dismissed = false;
};

}  // namespace ham

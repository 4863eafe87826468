#pragma once

#include <functional>

#include "framework/ui/BaseWindow.h"

namespace ham {

struct IAPData;

/// Covers the screen during a purchase, and tells how it went. Its template has no opening
/// animation: the result arrives at once, and "Waiting..." must come before it.
class IAPWaitWindow : public BaseWindowWrapper<IAPWaitWindow> {
public:
    /// Hears whether the purchase succeeded, when the player closes the window.
    using CallBack = std::function<void(bool isSuccess)>;

    /// What every buy button does.
    static void Buy(const IAPData& product, CallBack callBack = {});

    void ShowWindow(CallBack callBack);

private:
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOpen() override;

    void OnCloseClick();
    void OnRestoreResult(const Payload& msg);
    void ShowResult(bool isSuccess, std::string_view text);
    void ShowClose(std::string_view caption);

    bool m_isSuccess = false;
    CallBack m_successCallBack;
};

}  // namespace ham

/*
 * Opens the waiting window, starts the purchase and tells the player how it went. Result messages
 * from the bus end in ShowResult, which keeps the success flag and shows an OK button; the
 * callback hears that flag only when the player closes the window. If no result comes within
 * kPatience seconds, a Close button appears instead.
 */
#include "monetisation/store/IAPWaitWindow.h"

#include "engine/ui/Label.h"
#include "monetisation/store/MyIAPManager.h"

namespace ham {
namespace {

/// Seconds without an answer, after which the player may leave.
constexpr float kPatience = 5;

constexpr auto kPendingText =
    "Transaction submitted and waiting for processing, the reward will be get a few minutes after "
    "payment";

}  // namespace

HAM_COMPONENT(IAPWaitWindow);

void IAPWaitWindow::Buy(const IAPData& product, CallBack callBack) {
    // The window opens before the purchase starts, because Purchase sends its result before it
    // returns and the window must be listening by then.
    Instance().ShowWindow(std::move(callBack));
    MyIAPManager::Instance().Purchase(product.id);
}

void IAPWaitWindow::ShowWindow(CallBack callBack) {
    m_successCallBack = std::move(callBack);
    WindowMgr::OpenWindow<IAPWaitWindow>();
}

void IAPWaitWindow::OnPreOpen() {
    m_isSuccess = false;
    Bind("BG/btnClose")->SetActive(false);
}

void IAPWaitWindow::InitMsg() {
    OnClick("BG/btnClose", &IAPWaitWindow::OnCloseClick);
    Listen(SendType::PurchaseSuccess, [this] { ShowResult(true, "Purchase Success"); });
    Listen(SendType::PurchaseFail, [this] { ShowResult(false, "Purchase Fail"); });
    // Pending leaves the flag as it was, which is false after OnPreOpen, so closing on this text
    // reports no success to the callback.
    Listen(SendType::PurchasePending, [this] { ShowResult(m_isSuccess, kPendingText); });
    Listen(SendType::PurchaseRestoreResult, &IAPWaitWindow::OnRestoreResult);
}

void IAPWaitWindow::OnOpen() {
    Util::SetText(Bind<Label>("BG/txtDesc"), "Waiting...");
    After(Work(), kPatience, [this] { ShowClose("Close"); });
}

void IAPWaitWindow::OnCloseClick() {
    // Taking the callback out before the call leaves the member empty, so a second click cannot
    // run it again.
    if (const CallBack callBack = std::exchange(m_successCallBack, {})) callBack(m_isSuccess);
    CloseWindow();
}

void IAPWaitWindow::OnRestoreResult(const Payload& msg) {
    const bool isRestored = msg.Get<bool>(0);
    ShowResult(isRestored, isRestored ? "Restore Success" : "Restore Fail");
}

void IAPWaitWindow::ShowResult(bool isSuccess, std::string_view text) {
    m_isSuccess = isSuccess;
    // Stops the patience timer, which would otherwise change the caption from OK to Close later.
    Work().Cancel();
    Util::SetText(Bind<Label>("BG/txtDesc"), text);
    ShowClose("OK");
}

void IAPWaitWindow::ShowClose(std::string_view caption) {
    Util::SetText(Bind<Label>("BG/btnClose/Text"), caption);
    Bind("BG/btnClose")->SetActive(true);
}

}  // namespace ham

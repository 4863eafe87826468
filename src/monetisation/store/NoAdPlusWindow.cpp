/*
 * Shows the offer of no ads for good, along with the time left on a limited one. OnPreOpen and
 * each RefreshSecondTime message run RefreshLimitTime, which writes the countdown and then has
 * RefreshBtn choose between the buy button and the activated mark. OnClose counts the closings and
 * may lead on to NoAdWindow.
 */
#include "monetisation/store/NoAdPlusWindow.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/store/IAPWaitWindow.h"
#include "monetisation/store/MyIAPManager.h"
#include "monetisation/store/NoAdWindow.h"

namespace ham {
namespace {

constexpr int SHOW_LIMIT_NO_AD_COUNT = 2;

// The catalogue must hold a NoAdsPlus product, or at(0) throws. The reference stays valid after
// the temporary vector is gone, since it points into the static table.
const IAPData& Product() {
    return *MyIAPManager::Instance().GetIAPList(IAPRewardType::NoAdsPlus).at(0);
}

}  // namespace

HAM_COMPONENT(NoAdPlusWindow);

void NoAdPlusWindow::OnPreOpen() {
    Bind<Label>("Root/Box/Btn/Text")->SetText(Product().desc);
    RefreshLimitTime();
}

void NoAdPlusWindow::InitMsg() {
    OnClick("Root/Box/Btn_closed", &NoAdPlusWindow::OnCloseClick);
    OnClick("Root/Box/Btn", &NoAdPlusWindow::OnBuyClick);
    Listen(SendType::RefreshSecondTime, &NoAdPlusWindow::RefreshLimitTime);
}

void NoAdPlusWindow::OnOpen() {
    Bind<Animator>("Root/Box/Icon_Noads")->SetBool("isWindow", true);
}

void NoAdPlusWindow::OnClose() {
    // The count goes up before the test. With a limit of 2 the first closing makes it 1 and
    // returns; the second makes it 2, sets it back to 0 and opens NoAdWindow, unless IsRemoveAllAD
    // holds.
    if (++m_closeCount < SHOW_LIMIT_NO_AD_COUNT || NoAdsMgr::Instance().IsRemoveAllAD()) return;
    m_closeCount = 0;
    WindowMgr::OpenWindow<NoAdWindow>();
}

void NoAdPlusWindow::OnBuyClick() {
    IAPWaitWindow::Buy(Product(), [this](bool isSuccess) {
        if (!isSuccess) return;
        CloseWindow();
        Send::SendMsg(SendType::ShowGoldStatue);
    });
}

void NoAdPlusWindow::RefreshBtn() {
    const NoAdsMgr& noAds = NoAdsMgr::Instance();
    Util::SetExtensionActive(Bind("Root/Box/Btn"), !noAds.IsRemoveADPlus());
    Util::SetExtensionActive(Bind("Root/Box/Activated"), noAds.IsRemoveADPlus());
    Util::SetExtensionActive(Bind("Root/LimitTime"), noAds.IsRemoveADLimitDay());
}

void NoAdPlusWindow::RefreshLimitTime() {
    const std::chrono::seconds left{std::max<int64_t>(NoAdsMgr::Instance().GetLimitTime(), 0)};
    // Hours are not wrapped into days: 90061 seconds left read as 25:01:01. A negative time has
    // been raised to 0 by now.
    const auto hours = std::chrono::floor<std::chrono::hours>(left).count();
    Util::SetTextFormat(Bind<Label>("Root/LimitTime/Text"), "Current valid time: {0}",
                        ToText(hours) + SpanText(static_cast<double>(left.count()), ":mm:ss"));
    RefreshBtn();
}

}  // namespace ham

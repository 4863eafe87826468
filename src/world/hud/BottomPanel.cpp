/*
 * Runs the lower strip of the main screen. OnPreOpen() draws the current state, opens the order
 * panel and then subscribes. From there a MgrTutorialChange message shifts the right-hand buttons,
 * RefreshSecondTime redraws the double income countdown, and the buttons open their windows.
 */
#include "world/hud/BottomPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "monetisation/boosts/DoubleRVWindow.h"
#include "monetisation/shop/ShopWindow.h"
#include "monetisation/store/NoAdPlusWindow.h"
#include "progression/chests/ChestMgr.h"
#include "progression/managers/ManagerPositionWindow.h"
#include "progression/missions/MissionWindow.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/orders/OrderPanel.h"

namespace ham {
namespace {

/// How far the right-hand buttons rise once the marketing expert is owned.
constexpr float kMarketingLift = 100;

}  // namespace

// The resting position is read through m_rightBtns, so that member has to stay declared ahead of
// it.
BottomPanel::BottomPanel(Node* itemGO, Binder* window)
    : View(itemGO, window),
      m_rightBtns(Bind<Rect>("BtnsRight")),
      m_defaultRightBtnsPos(m_rightBtns->AnchoredPosition()),
      m_orderPanel(std::make_unique<OrderPanel>(Bind("Order"), this)) {}

// Defined here because the header only declares OrderPanel, and the unique_ptr needs the full type
// to delete it.
BottomPanel::~BottomPanel() = default;

void BottomPanel::OnPreOpen() {
    RefreshRightBtnPos();
    RefreshDoubleRVState();
    m_orderPanel->OnOpen();
    InitMsg();
}

void BottomPanel::OnBtnAchievementClick() {
    WindowMgr::OpenWindow<MissionWindow>();
}

void BottomPanel::InitMsg() {
    OnClick("Btns/Noads/btnNoads", &BottomPanel::OnBtnNoadClick);
    OnClick("Btns/Shop/btnShop", &BottomPanel::OnBtnShopClick);
    OnClick("btnDoubleRV", &BottomPanel::OnDoubleRVClick);
    Listen(SendType::MgrTutorialChange, &BottomPanel::RefreshRightBtnPos);
    Listen(SendType::RefreshSecondTime, &BottomPanel::RefreshDoubleRVState);
}

void BottomPanel::OnManagersClick() {
    WindowMgr::OpenWindow<ManagerPositionWindow>();
}

void BottomPanel::OnFreeChestClick() {
    ChestMgr::Instance().OpenFreeMgrChest();
}

void BottomPanel::OnBtnNoadClick() {
    WindowMgr::OpenWindow<NoAdPlusWindow>();
}

void BottomPanel::OnBtnShopClick() {
    WindowMgr::OpenWindow<ShopWindow>();
}

void BottomPanel::OnDoubleRVClick() {
    WindowMgr::OpenWindow<DoubleRVWindow>();
}

void BottomPanel::RefreshRightBtnPos() {
    const float lift = OfflineMgr::Instance().MarketingExpert() ? kMarketingLift : 0;
    // Starts from the stored resting position, so repeated calls do not add up: a y of 50 becomes
    // 150 and stays there.
    m_rightBtns->SetAnchoredPosition(m_defaultRightBtnsPos + Vec2{0, lift});
}

void BottomPanel::RefreshDoubleRVState() {
    // Hides the bar with its text and fill while no boost runs. They are still updated below, so
    // they are current when the bar appears.
    Bind("btnDoubleRV/TimeSlider")->SetActive(DoubleRVMgr::Instance().InUse());
    RefreshDoubleRVTime();
}

void BottomPanel::RefreshDoubleRVTime() {
    const DoubleRVMgr& doubleIncome = DoubleRVMgr::Instance();
    const float progress = doubleIncome.GetTimeProgress();
    Bind<Label>("btnDoubleRV/TimeSlider/Text")->SetText(doubleIncome.TimeLeftText());
    Bind<Image>("btnDoubleRV/TimeSlider/slider")->SetFillAmount(progress);
}

}  // namespace ham

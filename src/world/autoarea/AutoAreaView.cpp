/*
 * Runs the supply area on screen. Update() advances a clock, and each time it fills, SetPigPath()
 * hangs a pooled carcass on the path and announces it to the world's machine. Five carcasses stop
 * the clock; a FreshMovePath message takes one off the list, and the next Update() starts it
 * again. Buying and upgrading reach the view as messages, which SetData() subscribes to and
 * ClearData() drops.
 */
#include "world/autoarea/AutoAreaView.h"

#include "engine/core/Time.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/WindowMgr.h"
#include "progression/research/ResearchMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/autoarea/AutoAreaInfo.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/PathMoveProxy.h"
#include "world/machine/MachineInfo.h"
#include "world/machine/MachineMgr.h"
#include "world/scene/ClickProxy.h"
#include "world/scene/WorldViewMgr.h"
#include "world/upgrade/AutoAreaUpgradeWindow.h"

namespace ham {
namespace {

/// Seconds from one carcass to the next at speed 1.
constexpr float kUnloadTime = 120;
// With this many carcasses on the path the clock stops until one leaves.
constexpr size_t kMaxCount = 5;
constexpr float kStockPerProduct = 5;
constexpr Vec3 kHangingAngles{-90, 0, 0};
constexpr float kCarcassScale = 1.2f;

constexpr std::string_view kRunningColor = "#55FF00";
constexpr std::string_view kFullColor = "#FF8900";

}  // namespace

// The callback handed to m_areaUI captures this view, so the view has to stay at one address. Each
// child of PigPos becomes a pen slot with its own proxy.
AutoAreaView::AutoAreaView(Node* itemGO, AutoAreaInfo& info)
    : View(itemGO), m_info(info), m_areaUI(Bind("Lock"), &info, [this] { OnBought(); }) {
    for (Node* slot : Bind("PigPos")->Children()) m_pigList.emplace_back(slot);
    SetSliderFill(0);
}

// Messages only report changes, so the present state is drawn here first and the listeners are
// added after it.
void AutoAreaView::SetData() {
    GetNode()->SetActive(true);
    m_areaUI.InitMsg();
    if (m_info.IsUnlock()) Unlock();
    RefreshData();
    RefreshArrow();
    CheckAreaUI();

    ClickProxy* clickProxy = Util::AddMissingComponent<ClickProxy>(GetNode());
    Listen(clickProxy, clickProxy->OnMouseUpAsButtonEvent, &AutoAreaView::OnClick);
    Listen(SendType::AutoAreaUnlock, &AutoAreaView::OnAutoAreaUnlock);
    Listen(SendType::AutoAreaUpgrade, &AutoAreaView::OnAutoAreaUpgrade);
    Listen(SendType::GoldChange, &AutoAreaView::RefreshArrow);
    Listen(SendType::TutorialChange, &AutoAreaView::CheckAreaUI);
    Listen(SendType::FreshMovePath, &AutoAreaView::OnFreshMovePath);
}

void AutoAreaView::ClearData() {
    ClearMsg();
    m_areaUI.ClearMsg();
    m_curTime = 0;
    // The list holds plain pointers, so each carcass is told to clear itself before the pointers
    // are dropped.
    for (PathMoveProxy* carcass : m_moveList) carcass->ClearData();
    m_moveList.clear();
    GetNode()->SetActive(false);
}

void AutoAreaView::Update() {
    if (!m_info.IsUnlock()) return;

    if (m_state == AutoAreaState::Unloading) {
        m_curTime += Time::Delta() * m_productSandSpeed;
        // Drawn before the clock is reset. When the fifth carcass stops the clock, nothing redraws
        // the bar, so it stays full and in kFullColor until unloading resumes.
        SetSliderFill(m_curTime / kUnloadTime);
        if (m_curTime >= kUnloadTime) {
            // Time beyond the full mark is dropped, so a frame sends one carcass at most.
            m_curTime = 0;
            m_info.AddSand(1);
            SetPigPath();
        }
    } else if (!IsMax()) {
        // Only the state changes in this frame; the clock starts to run in the next one.
        m_state = AutoAreaState::Unloading;
    }
    for (PigProxy& pig : m_pigList) pig.Update();
}

void AutoAreaView::Product() {
    m_info.AddSand(-kStockPerProduct);
}

bool AutoAreaView::IsMax() const {
    return m_moveList.size() >= kMaxCount;
}

// Serves both an area that was bought earlier, through SetData(), and one bought just now, through
// the message.
void AutoAreaView::Unlock() {
    m_state = AutoAreaState::Unloading;
    m_txtState->SetText(ToText(m_state));
    for (PigProxy& pig : m_pigList) pig.SetData();
}

void AutoAreaView::RefreshData() {
    const float research = ResearchMgr::Instance().GetProfit(
        m_info.WorldID(), ResearchArea::Sand, ResearchSkillType::AutoAreaTeleportationSpeed);
    // Research adds a share on top of the upgrade value. A RigSpeed of 1.5 with research at 0.2
    // gives 1.8, so a carcass takes 120 / 1.8, or about 67 seconds.
    m_productSandSpeed = m_info.GetValue(AutoAreaDataType::RigSpeed) * (1 + research);

    const bool bought = m_info.IsUnlock();
    if (!bought) m_areaUI.Refresh();
    m_site->SetActive(!bought);
    m_zipLine->SetActive(bought);
    m_slider->SetActive(bought);
}

void AutoAreaView::RefreshArrow() {
    m_arrow.Trans()->SetActive(m_info.IsUnlock());
    m_arrow.ShowArrow(m_info.IsUnlock() && m_info.CanUpgrade());
}

void AutoAreaView::CheckAreaUI() {
    m_areaUI.SetShow(TutorialMgr::Instance().InBaseTutorial(), !m_info.IsUnlock());
}

void AutoAreaView::SetSliderFill(float progress) {
    m_imgFill->SetFillAmount(progress);
    m_imgFill->SetColor(ToolMgr::HexToColor(progress >= 1 ? kFullColor : kRunningColor));
}

void AutoAreaView::SetPigPath() {
    Node* node = InstantiateMgr::Instance().GetFromObjectPool("Excavator", "DiePig");
    // Without a node nothing is listed and the machine is not told of a delivery.
    if (!node) return;
    // Placed, turned and scaled while still inactive, so that a reused node never shows in its old
    // pose.
    node->SetPosition(m_path->PointAt(0));
    node->SetLocalEuler(kHangingAngles);
    node->SetLocalScale(Vec3{kCarcassScale});
    node->SetActive(true);

    PathMoveProxy* carcass = Util::AddMissingComponent<PathMoveProxy>(node);
    // Read before the carcass joins the list, so places count from 0: the third carcass gets place
    // 2.
    const int place = static_cast<int>(m_moveList.size());
    m_moveList.push_back(carcass);
    carcass->SetPath(m_path, static_cast<float>(place), place);
    carcass->FreshState(PathState::AuToMove);
    MachineMgr::Instance().GetInfo(m_info.WorldID())->AddInbound(1);
    // Checked after the push, so the fifth carcass, at place 4, is the one that stops the clock.
    if (IsMax()) m_state = AutoAreaState::Idle;
}

void AutoAreaView::OnFreshMovePath(const Payload& msg) {
    // The message may concern a carcass that is not on this line; then nothing is erased and the
    // places stand.
    if (std::erase(m_moveList, msg.Get<PathMoveProxy*>(0)) == 0) return;
    // Those behind move up. If the first of three leaves, places 1 and 2 become 0 and 1.
    for (int place = 0; PathMoveProxy * carcass : m_moveList) carcass->FreshIndex(place++);
}

void AutoAreaView::OnClick() {
    if (m_info.IsUnlock() && !TutorialMgr::Instance().InBaseTutorial()) GotoTarget(false);
}

void AutoAreaView::GotoTarget(bool ignoreUI) {
    CameraViewMgr& camera = CameraViewMgr::Instance();
    // Has to precede LookToBuild(), because a yes also releases the followed node, which would
    // otherwise pull the camera back.
    if (!camera.IsCanLookToBuild(ignoreUI)) return;
    camera.LookToBuild(m_view->Position());
    WindowMgr::OpenWindow<AutoAreaUpgradeWindow>();
}

// Only moves the camera. The view itself changes over in OnAutoAreaUnlock().
void AutoAreaView::OnBought() {
    CameraViewMgr::Instance().LookToBuild(m_center->Position() + WorldViewMgr::kUnlockOffset);
}

void AutoAreaView::OnAutoAreaUnlock() {
    Unlock();
    RefreshData();
    RefreshArrow();
    CheckAreaUI();
}

void AutoAreaView::OnAutoAreaUpgrade() {
    // The elapsed time is kept and only the rate changes. With 60 of 120 done, going from speed 1
    // to 2 leaves 30 seconds.
    RefreshData();
    m_upgradeFX->Play();
}

}  // namespace ham

/*
 * Keeps a world's building in step with its upgrade levels. The level of ExcavatorCount drives
 * three things together: how many stations are taken from the pool, which plots stay visible, and
 * where the bubble for the next station hangs. SetData and ClearData bracket each showing, and
 * RefreshExcavators fills in the stations between them. Taps and missions end in GotoTarget, which
 * pairs the camera move with the window.
 */
#include "world/product/ProductView.h"

#include "framework/core/ObjectPool.h"
#include "framework/core/Util.h"
#include "framework/ui/WindowMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/product/ExcavatorView.h"
#include "world/product/ProductInfo.h"
#include "world/scene/ClickProxy.h"
#include "world/scene/WorldViewMgr.h"
#include "world/upgrade/ProductUpgradeWindow.h"

namespace ham {
namespace {

// At this level the bubble is hidden for good, as nothing is left to sell.
constexpr int kMostStations = 3;
/// Where the bubble sells the second station, and how much farther on it sells the third.
constexpr Vec3 kProductUIPos{4.74f, 6.08f, 56.21f};
constexpr Vec3 kUIOffset{10, 0, 0};
/// From a building site's origin to the middle of its plot.
constexpr Vec3 kUnlockOffset{0, 0, 5};

}  // namespace

ProductView::ProductView(Node* itemGO, const ProductInfo& productInfo)
    : View(itemGO),
      m_productInfo(productInfo),
      m_center(Bind("center")),
      m_view(Bind("view")),
      m_plots(Bind("Excavator")),
      m_clickProxy(Util::AddMissingComponent<ClickProxy>(itemGO)),
      m_arrow(Bind("Arrow")),
      m_productUpgradeUI(Bind("MachineUnlock")) {}

void ProductView::SetData() {
    m_productUpgradeUI.SetData();
    Listen(m_clickProxy, m_clickProxy->OnMouseUpAsButtonEvent,
           &ProductView::OnMouseUpAsButtonEvent);
    GetNode()->SetActive(true);
    RefreshUnlockUI();
}

// Undoes SetData and empties the station list too, so that after another SetData the next
// RefreshExcavators counts from zero and sets each station up again.
void ProductView::ClearData() {
    m_productUpgradeUI.ClearData();
    ClearMsg();
    for (ExcavatorView* station : m_excavatorViews) station->ClearData();
    m_excavatorViews.clear();
    GetNode()->SetActive(false);
}

void ProductView::RefreshExcavators() {
    const int level = StationLevel();
    for (ExcavatorView* station : m_excavatorViews) station->Refresh();
    // Adds only what is missing: at level 3 with one station standing, it adds ids 1 and 2. A
    // failed AddExcavator must end the loop, since the count would otherwise never reach the
    // level.
    while (ExcavatorCount() < level && AddExcavator()) {
    }
    // Sites below the level give way to stations: at level 2, children 0 and 1 are hidden and
    // child 2 stays.
    for (int i = 0; i < m_plots->ChildCount(); ++i) m_plots->Child(i)->SetActive(i >= level);
    RefreshUnlockUI();
}

void ProductView::RefreshArrow() {
    m_arrow.ShowArrow(m_productInfo.CanUpgrade());
}

ExcavatorView* ProductView::GetExcavator(int index) const {
    return index >= 0 && index < ExcavatorCount() ? m_excavatorViews[index] : nullptr;
}

ExcavatorView* ProductView::CanUseExcavator() const {
    ExcavatorView* fullest = nullptr;
    for (ExcavatorView* station : m_excavatorViews) {
        if (!station->IsCanUse() || station->IsOnAim()) continue;
        // The comparison is strict, so of two equally full stations the earlier one wins.
        if (!fullest || station->CurProductCount() > fullest->CurProductCount()) fullest = station;
    }
    return fullest;
}

void ProductView::GotoTarget(bool ignoreUI) {
    CameraViewMgr& camera = CameraViewMgr::Instance();
    // A busy camera cancels the window as well as the move.
    if (!camera.IsCanLookToBuild(ignoreUI)) return;
    camera.LookToBuild(m_view->Position());
    WindowMgr::OpenWindow<ProductUpgradeWindow>();
}

void ProductView::OnExcavatorUnlockAim() {
    CameraViewMgr::Instance().LookToBuild(m_productUpgradeUI.GetNode()->Position() +
                                          WorldViewMgr::kUnlockOffset);
}

int ProductView::StationLevel() const {
    return m_productInfo.GetDataLv(ProductDataType::ExcavatorCount);
}

bool ProductView::AddExcavator() {
    // Ids count from 0 but pool names from 1, so the first station is "Excavator_1".
    const int id = ExcavatorCount();
    Node* node =
        ObjectPool::Instance().Get("Excavator", fmt::format("Excavator_{}", id + 1), false);
    if (!node) return false;
    m_excavatorViews.push_back(Util::AddMissingComponent<ExcavatorView>(node));
    m_excavatorViews.back()->SetData(id);
    return true;
}

void ProductView::RefreshUnlockUI() {
    const int level = StationLevel();
    ProductData* item = m_productInfo.GetData(ProductDataType::ExcavatorCount);
    if (!item || level >= kMostStations) return m_productUpgradeUI.Hide();
    // At level 2 the bubble moves from x 4.74 to 14.74, to the third station's place.
    m_productUpgradeUI.Show(item, level == 2 ? kProductUIPos + kUIOffset : kProductUIPos,
                            [this] { OnShow(); });
}

void ProductView::OnShow() {
    // Levels count from 1 and children from 0, so level 2 gives child 1, the newest station's
    // plot.
    const Node* plot = m_plots->Child(StationLevel() - 1);
    CameraViewMgr::Instance().LookToBuild(plot->Position() + WorldViewMgr::kUnlockOffset +
                                          kUnlockOffset);
}

void ProductView::OnMouseUpAsButtonEvent() {
    const TutorialMgr& tutorial = TutorialMgr::Instance();
    // During the base tutorial a tap counts only in the UpgradeGrape step.
    if (!tutorial.InBaseTutorial() ||
        tutorial.baseTutorialState() == BaseTutorialState::UpgradeGrape) {
        GotoTarget(false);
    }
}

}  // namespace ham

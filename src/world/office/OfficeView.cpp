/*
 * Keeps a world's trucks in driving order, and gives waiting ones a free excavator in the order in
 * which they asked. RefreshTruck adds trucks up to the level bought; Update drives them and tries
 * again for those in the wait list. A truck calls AddWait to ask for a station and OnTrunkFinish
 * to go to the end of the queue. Both lists hold plain pointers to the same trucks, so ClearData
 * empties them together.
 */
#include "world/office/OfficeView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/ObjectPool.h"
#include "monetisation/boosts/HelicopterProxy.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/TruckView.h"
#include "world/product/ExcavatorView.h"
#include "world/product/ProductMgr.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/WorldViewMgr.h"

namespace ham {
namespace {

/// How often waiting trucks ask again for a free station.
constexpr float kCheckTime = 3;

ProductData* TruckCountData() {
    return ProductMgr::Instance().GetData(ProductDataType::TruckCount);
}

}  // namespace

OfficeView::OfficeView(int worldID, Node* itemGO)
    : View(itemGO),
      m_worldID(worldID),
      m_helicopter(std::make_unique<HelicopterProxy>(Bind("Helicopter"))) {}

// Defined here because the unique_ptr needs the whole of HelicopterProxy to delete it.
OfficeView::~OfficeView() = default;

void OfficeView::SetData() {
    m_helicopter->SetData();
    m_truckUnlockUI.SetData();
    GetNode()->SetActive(true);
}

void OfficeView::ClearData() {
    m_helicopter->ClearData();
    m_truckUnlockUI.ClearData();
    for (TruckView* truck : m_truckViews) truck->ClearData();
    m_truckViews.clear();
    m_waitList.clear();
    ObjectPool::Instance().Recycle(GetNode(), false);
}

void OfficeView::Update() {
    for (TruckView* truck : m_truckViews) truck->Drive();
    if (m_waitList.empty()) return;

    // The clock runs only while a truck waits and keeps its time in between: left at 2 seconds, it
    // gives the next retry after 1.
    m_curCheckTime += Time::Delta();
    if (m_curCheckTime < kCheckTime) return;
    m_curCheckTime = 0;
    CheckCanUseExcavator();
}

void OfficeView::RefreshTruck() {
    ProductData* count = TruckCountData();
    if (!count) return;
    // With one truck out and level 3, this makes two. One that gets no node is passed over, and
    // the next refresh tries again.
    for (auto i = std::ssize(m_truckViews); i < count->Level(); ++i) CreateTruck();
    for (TruckView* truck : m_truckViews) truck->Refresh();

    if (count->IsMax()) {
        m_truckUnlockUI.Hide();
    } else {
        m_truckUnlockUI.Show(count, m_unlock->Position(), [this] { OnTruckUnlock(); });
    }
}

void OfficeView::CreateTruck() {
    const std::string name = fmt::format("Truck_{}", m_worldID);
    Node* node = InstantiateMgr::Instance().GetFromObjectPool("Truck", name);
    if (!node) return;
    node->SetActive(true);
    // A node from the pool may still have its TruckView from an earlier use.
    TruckView* truck = Util::AddMissingComponent<TruckView>(node);
    truck->SetData(this, static_cast<int>(m_truckViews.size()));
    m_truckViews.push_back(truck);
}

void OfficeView::OnTruckUnlock() {
    RefreshTruck();
    if (const TruckView* newest = GetLastTruck()) {
        CameraViewMgr::Instance().LookToBuild(newest->GetCarDisPos() + WorldViewMgr::kUnlockOffset);
    }
}

void OfficeView::TrunckUnlockAim() const {
    CameraViewMgr::Instance().LookToBuild(m_unlock->Position() + WorldViewMgr::kUnlockOffset);
}

void OfficeView::AddWait(TruckView* truck) {
    if (std::ranges::find(m_waitList, truck) != m_waitList.end()) return;
    m_waitList.push_back(truck);
    CheckCanUseExcavator();
}

void OfficeView::CheckCanUseExcavator() {
    while (!m_waitList.empty()) {
        ExcavatorView* station = ProductViewMgr::Instance().CanUseExcavator();
        if (!station) return;
        // The station is claimed before the next pass asks for another, so that two trucks are not
        // sent to one.
        station->SetOnAim(true);
        m_waitList.front()->SetTargetExcavator(station);
        m_waitList.erase(m_waitList.begin());
    }
}

void OfficeView::OnTrunkFinish(TruckView* truck) {
    // When the first of A, B, C finishes, the order becomes B, C, A, with places 0, 1, 2.
    std::erase(m_truckViews, truck);
    m_truckViews.push_back(truck);
    FreshTrunkIndex();
}

void OfficeView::FreshTrunkIndex() {
    for (int i = 0; TruckView * each : m_truckViews) each->FreshIndex(i++);
}

TruckView* OfficeView::GetTruck(int index) const {
    return index >= 0 && index < std::ssize(m_truckViews) ? m_truckViews[index] : nullptr;
}

TruckView* OfficeView::GetLastTruck() const {
    return m_truckViews.empty() ? nullptr : m_truckViews.back();
}

float OfficeView::GetPreDis(int index) const {
    // The place must be 1 or more: the head of the queue has no truck ahead, and at() throws for
    // it.
    return m_truckViews.at(index - 1)->CarDis();
}

int OfficeView::GetTruckCount() const {
    return TruckCountData()->GetMaxLevel();
}

}  // namespace ham

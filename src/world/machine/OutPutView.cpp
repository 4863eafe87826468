/*
 * Carries one item along a station's conveyor. Use takes a good with its model hidden and a piece
 * of meat from the pool, Update moves them, and at the press point the meat is swapped for the
 * model. At the end both are back in the pool and the station is told, so the same object can be
 * used again.
 */
#include "world/machine/OutPutView.h"

#include "engine/core/Time.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"
#include "world/machine/StationView.h"

namespace ham {
namespace {

/// Seconds from the hood to the pile, before research.
constexpr float kMaxTime = 6;
constexpr int kMeatKinds = 4;
constexpr int kFirstStationMeat = 2;

void ShowModel(const Node* goods, bool show) {
    // Only the model child is switched: the meat hangs from the goods node and would vanish if the
    // whole node were turned off.
    Util::GetChildControl(goods, "Model")->SetActive(show);
}

}  // namespace

Node* TakeGoods(int typeID, Node* parent) {
    Node* goods = Util::OrStandIn(
        ObjectPool::Instance().Get("OutPut", fmt::format("OutPut_{}", typeID), parent, true));
    // A pooled node may return with its model hidden by an earlier Use, so scale and model are set
    // again.
    goods->SetLocalScale(Vec3{1});
    ShowModel(goods, true);
    return goods;
}

// Call it only while CanUse() is true, since it overwrites the nodes held without recycling them.
void OutPutView::Use() {
    m_curTime = 0;
    m_go = TakeGoods(m_station->TypeID(), m_station->GetNode());
    m_go->SetPosition(m_station->GetPoint(0));
    ShowModel(m_go, false);

    const int meat =
        m_station->Index() == 0 ? kFirstStationMeat : ToolMgr::RangeWithMax(1, kMeatKinds);
    m_meatGO = Util::OrStandIn(
        ObjectPool::Instance().Get("Meat", fmt::format("Meat_{}", meat), m_go, true));
    m_meatGO->SetLocalScale(Vec3{1});
}

void OutPutView::Update() {
    if (CanUse()) return;
    m_curTime += Time::Delta() * m_station->ProductSpeed();
    // At product speed 2, 1.5 seconds count as 3, so progress is 3 / 6 = 0.5 and the whole trip
    // lasts 3 seconds.
    const float progress = m_curTime / kMaxTime;
    m_go->SetPosition(m_station->GetPoint(progress));

    // Press gives the meat back, so this test lets it run once a trip.
    if (m_meatGO && progress >= m_station->GetPathCenter()) Press();
    if (progress < 1) return;
    // The item is freed before the station hears of it, so that it can already be reused then.
    ClearData();
    m_station->AddToStation();
}

void OutPutView::ClearData() {
    // The meat is a child of the goods node, so it goes back to the pool first.
    RecycleMeat();
    if (m_go) ObjectPool::Instance().Recycle(std::exchange(m_go, nullptr), true);
}

void OutPutView::Press() {
    m_station->SetDown();
    RecycleMeat();
    ShowModel(m_go, true);
}

void OutPutView::RecycleMeat() {
    if (m_meatGO) ObjectPool::Instance().Recycle(std::exchange(m_meatGO, nullptr), true);
}

}  // namespace ham

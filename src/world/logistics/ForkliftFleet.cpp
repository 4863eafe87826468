/*
 * Keeps a building's row of forklift slots in step with the level of its ForkliftCount machine
 * data. RefreshForklift does this when SetData runs and again after upgrade and boost messages: it
 * fills new slots, puts the bought forklifts to work and moves the sale bubble. Forklifts stand in
 * m_forkliftList in slot order, so the first m_forkliftLv work and the one after them, if shown,
 * is the display model. Working forklifts call back here for a station to fetch from and a point
 * to drive out through.
 */
#include "world/logistics/ForkliftFleet.h"

#include "engine/core/Random.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/Send.h"
#include "world/camera/CameraViewMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/StationRow.h"
#include "world/scene/WorldViewMgr.h"

namespace ham {
namespace {

constexpr Vec3 kForkliftUnlockUIOffset{-0.36f, 4.425f, -0.5f};

Vec3 BubblePos(const Node* slot) {
    return slot->Position() + kForkliftUnlockUIOffset;
}

void LookAtBubble(const Node* slot) {
    CameraViewMgr::Instance().LookToBuild(BubblePos(slot) + WorldViewMgr::kUnlockOffset);
}

}  // namespace

ForkliftFleet::ForkliftFleet(int worldID, Node* dispatch, StationRow& stations)
    : View(dispatch),
      m_worldID(worldID),
      m_stations(stations),
      m_forkliftPoint(Bind("ForkliftLocks")),
      m_slotCount(m_forkliftPoint->ChildCount()),
      m_forkOuts(Bind("TrainPos")),
      m_forkliftUnlockUI(Bind("ForkliftUnlock")) {}

void ForkliftFleet::SetData() {
    RefreshForklift();
    m_forkliftUnlockUI.SetData();
    for (const SendType type :
         {SendType::MachineUpgrade, SendType::OfficeUpgrade, SendType::ADUpChange}) {
        Listen(type, &ForkliftFleet::RefreshForklift);
    }
    Listen(SendType::AcceptOrder, &ForkliftFleet::AcceptOrder);
    Listen(SendType::GoToMissionTarget, &ForkliftFleet::OnGoToMissionTarget);
}

void ForkliftFleet::ClearData() {
    for (ForkliftView& forklift : m_forkliftList) forklift.ClearData();
    // The views stay in m_forkliftList. With m_showCount at 0 the next refresh sends each slot
    // through InitForklift again, which reuses its view.
    m_forkliftLv = m_showCount = 0;
    m_forkliftUnlockUI.ClearData();
    ClearMsg();
}

void ForkliftFleet::Update() {
    for (ForkliftView& forklift : m_forkliftList) forklift.Update();
}

ForkliftView* ForkliftFleet::GetForklift(int index) {
    if (index < 0 || index >= m_showCount || m_forkliftLv == 0) return nullptr;
    // With two at work and three shown, index 2 is the display model and gives forklift 1.
    return &m_forkliftList[std::min(index, m_forkliftLv - 1)];
}

std::vector<ForkliftView*> ForkliftFleet::GetCanUseForklift() {
    std::vector<ForkliftView*> working;
    for (int i = 0; i < m_forkliftLv; ++i) working.push_back(&m_forkliftList[i]);
    return working;
}

StationView* ForkliftFleet::FindForkliftTarget() {
    return m_stations.FindForkliftTarget();
}

const Node* ForkliftFleet::GetForkOutTF() {
    if (m_forkOuts->ChildCount() == 0) return nullptr;
    const Node* point = m_forkOuts->Child(m_nextForkOut);
    m_nextForkOut = (m_nextForkOut + 1) % m_forkOuts->ChildCount();
    return point;
}

void ForkliftFleet::RefreshForklift() {
    MachineData* item = MachineMgr::Instance().GetData(MachineDataType::ForkliftCount);
    if (!item) return m_forkliftUnlockUI.Hide();
    // At level 2 of 5 with four slots this is min(3, 5, 4) = 3, so two work and slot 2 is on sale.
    // At the top level both counts are equal and nothing is on sale.
    const int showCount = std::min({item->Level() + 1, item->GetMaxLevel(), m_slotCount});
    m_forkliftLv = std::min(item->Level(), showCount);

    for (; m_showCount < showCount; ++m_showCount) InitForklift(m_showCount);
    // StartWork returns at once for a forklift already at work, so RefreshData is what brings an
    // upgrade to that one.
    for (ForkliftView* forklift : GetCanUseForklift()) {
        forklift->StartWork();
        forklift->RefreshData();
    }
    RefreshForkLiftUI(item);
}

void ForkliftFleet::RefreshForkLiftUI(MachineData* item) {
    for (int i = 0; i < m_slotCount; ++i) m_forkliftPoint->Child(i)->SetActive(i < m_showCount);
    const Node* slot = SlotOnSale();
    if (!slot) return m_forkliftUnlockUI.Hide();
    m_forkliftUnlockUI.Show(item, BubblePos(slot), [slot] { LookAtBubble(slot); });
}

void ForkliftFleet::InitForklift(int slot) {
    if (slot == std::ssize(m_forkliftList)) CreateForklift(slot);
    m_forkliftList[slot].SetData();
}

void ForkliftFleet::CreateForklift(int slot) {
    const std::string name = fmt::format("Forklift_{}", m_worldID);
    Node* itemGO = ObjectPool::Instance().Get("Forklift", name, m_forkliftPoint, false);
    // Appending to a deque leaves the other elements where they are. Running routines and tap
    // listeners hold a view's address, so the views must not move.
    m_forkliftList.emplace_back(Util::OrStandIn(itemGO), m_forkliftPoint->Child(slot), *this);
}

void ForkliftFleet::AcceptOrder() {
    for (ForkliftView& forklift : m_forkliftList) forklift.AcceptOrder();
}

void ForkliftFleet::OnGoToMissionTarget(const Payload& msg) {
    const auto type = msg.Get<MissionType>(0);
    if (type == MissionType::ForkliftCount) ForkUnlockAim();
    if (type == MissionType::ClickAcc && m_forkliftLv > 0) {
        // Picks among the working forklifts, since a tap on the display model is ignored.
        const ForkliftView& forklift = m_forkliftList[Random::Range(0, m_forkliftLv)];
        Send::SendMsg(SendType::TryCameraLookPos, forklift.GetNode()->Position());
    }
}

void ForkliftFleet::ForkUnlockAim() const {
    if (const Node* slot = SlotOnSale()) LookAtBubble(slot);
}

const Node* ForkliftFleet::SlotOnSale() const {
    return m_forkliftLv < m_showCount ? m_forkliftPoint->Child(m_forkliftLv) : nullptr;
}

}  // namespace ham

/*
 * Shows as many output stations as have been bought, puts plots in place of the rest and offers
 * the next one for sale. SetData fills the stations and then subscribes to the messages: a
 * production message starts an item on one station, and an upgrade message redraws the row before
 * its type is looked at. m_machineLv, set in RefreshMachine, divides bought stations from unbought
 * ones for the nodes, the plots and the camera.
 */
#include "world/machine/StationRow.h"

#include <ranges>

#include "engine/core/Random.h"
#include "engine/motion/Path.h"
#include "framework/core/Send.h"
#include "world/camera/CameraViewMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/scene/WorldViewMgr.h"

namespace ham {
namespace {

constexpr Vec3 kMachineUnlockUIOffset{0.5f, 2.42f, -1.5f};

}  // namespace

StationRow::StationRow(Node* dispatch)
    : View(dispatch), m_plots(Bind("StationPlots")), m_machineUnlockUI(Bind("MachineUnlock")) {
    const Node* stations = Bind("Stations");
    const Node* paths = Bind("StationPath");
    for (int i = 0; i < stations->ChildCount(); ++i) {
        stations->Child(i)->SetActive(false);
        // The table may allow fewer stations than there is room for.
        if (!MachineMgr::Instance().GetStation(i)) continue;
        // List positions serve as station numbers in OnProductItem, so stations that the table
        // leaves out must be the last ones.
        m_stationList.emplace_back(i, stations->Child(i), paths->Child(i)->Get<Path>());
    }
}

void StationRow::SetData() {
    RefreshMachine();
    for (StationView& station : m_stationList) station.SetData();
    m_machineUnlockUI.SetData();
    // Listening comes last: a station has no model to read its capacity from until its own SetData
    // has run.
    Listen(SendType::ProductItem, &StationRow::OnProductItem);
    Listen(SendType::MachineUpgrade, &StationRow::OnMachineUpgrade);
}

void StationRow::ClearData() {
    for (StationView& station : m_stationList) station.ClearData();
    m_machineUnlockUI.ClearData();
    ClearMsg();
}

void StationRow::Update() {
    for (StationView& station : m_stationList) station.Update();
}

StationView* StationRow::FindForkliftTarget() {
    auto waiting = m_stationList | std::views::filter([](const StationView& station) {
                       return station.CurItemCount() > 0 && !station.InUse();
                   });
    const auto count = static_cast<int>(std::ranges::distance(waiting));
    return count > 0 ? &*std::next(waiting.begin(), Random::Range(0, count)) : nullptr;
}

void StationRow::OnProductItem(const Payload& msg) {
    const int index = msg.Get<int>(0);
    if (index >= 0 && index < std::ssize(m_stationList)) m_stationList[index].ProductItem();
}

void StationRow::OnMachineUpgrade(const Payload& msg) {
    RefreshMachine();
    // An office upgrade arrives here with the office's own type, and ends after the redraw.
    if (!msg.Holds<MachineDataType>(0)) return;

    const auto type = msg.Get<MachineDataType>(0);
    for (StationView& station : m_stationList) {
        if (type == MachineDataType::ProductSpeed) station.RefreshData();
        if (type == MachineDataType::StationCapacity) station.OnUpgrade();
    }
}

void StationRow::RefreshMachine() {
    MachineData* item = MachineMgr::Instance().GetData(MachineDataType::MachineLv);
    const auto count = static_cast<int>(m_stationList.size());
    m_machineLv = item ? std::min(item->Level(), count) : 0;
    // With five stations and level 2, stations 0 and 1 show, plots 2 to 4 show, and the bubble
    // goes to plot 2.
    for (int i = 0; i < count; ++i) {
        m_stationList[i].GetNode()->SetActive(i < m_machineLv);
        m_plots->Child(i)->SetActive(i >= m_machineLv);
    }

    if (m_machineLv == count) return m_machineUnlockUI.Hide();
    const Vec3 nextPlot = m_plots->Child(m_machineLv)->Position();
    m_machineUnlockUI.Show(item, nextPlot + kMachineUnlockUIOffset, [this] { LookAtNewest(); });
}

void StationRow::LookAtNewest() {
    // Level 3 means station 2. The level must already count the purchase, or the camera goes to
    // the station before.
    StationView& station = GetStation(m_machineLv - 1);
    station.OnUpgrade();
    CameraViewMgr::Instance().LookToBuild(station.GetMidPos() + WorldViewMgr::kUnlockOffset);
}

}  // namespace ham

/*
 * Joins a world's hall in the scene to its MachineInfo. The constructor finds the nodes and builds
 * the carcass line, stations, forklifts and lane machines; SetData then shows them and starts
 * listening, and ClearData takes that back. Messages drive the lane machines, truck unloading and
 * chimney smoke, while Update steps the stations and forklifts. A tap or a mission moves the
 * camera and opens the upgrade window.
 */
#include "world/machine/MachineView.h"

#include "engine/render/Particles.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/Send.h"
#include "framework/core/Util.h"
#include "framework/ui/WindowMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/TruckView.h"
#include "world/machine/CutMachine.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/PeelMachine.h"
#include "world/scene/ClickProxy.h"
#include "world/upgrade/MachineUpgradeWindow.h"

namespace ham {
namespace {

/// How long a truck stands under the door hook.
constexpr float kUnloadTime = 1;

}  // namespace

// The world must have a MachineInfo, since the lookup is dereferenced; MachineViewMgr::CreateView
// checks this first. The order of the members in the class matters: the forklifts take the station
// row, and CreateMachines reads both m_curMachineInfo and m_maArrow, so those must be declared
// earlier.
MachineView::MachineView(int worldID, Node* itemGO)
    : View(itemGO),
      m_curMachineInfo(*MachineMgr::Instance().GetInfo(worldID)),
      m_center(Bind("center")),
      m_view(Bind("view")),
      m_arrow(Bind("Arrow")),
      m_maArrow(Bind("MachineArrow")),
      m_clickProxy(Util::AddMissingComponent<ClickProxy>(itemGO)),
      m_smelterSmoke(Bind("Model/smelter/SmokeFX")),
      m_grinderSmoke(Bind("grinder/SmokeFX")),
      m_upgradeFX(Bind<Particles>("Model/HealOnce02")),
      m_line(itemGO, m_curMachineInfo),
      m_stations(Bind("Dispatch")),
      m_forklifts(worldID, Bind("Dispatch"), m_stations),
      m_peelMachines(CreateMachines<PeelMachine>("PeelMachine")),
      m_cutMachines(CreateMachines<CutMachine>("CutMachine")) {}

// Makes one machine for each child of the node at that path. Their order in the list matters,
// because ListenToLanes uses the position as the lane number.
template <class Kind>
MachineView::Machines MachineView::CreateMachines(std::string_view path) const {
    Machines machines;
    for (Node* go : Bind(path)->Children()) {
        machines.push_back(std::make_unique<Kind>(
            BaseMachine::Site{go->SiblingIndex(), go, m_curMachineInfo, m_maArrow.Trans()}));
    }
    return machines;
}

bool MachineView::TakesTaps() {
    const TutorialMgr& tutorial = TutorialMgr::Instance();
    const BaseTutorialState step = tutorial.baseTutorialState();
    const bool isAsked =
        step == BaseTutorialState::UpgradeMachine || step == BaseTutorialState::UpgradeOffice;
    // Within the base tutorial only the two upgrade steps let taps through. A pointer over the UI
    // blocks them at any time.
    return (!tutorial.InBaseTutorial() || isAsked) && !UiEvents::IsPointerOverUi();
}

void MachineView::OpenUpgradeWindow(Node* target) {
    // The target goes in first, so the window already has it when it opens.
    MachineUpgradeWindow::Instance().SetTarget(target);
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
}

void MachineView::SetData() {
    GetNode()->SetActive(true);
    for (const auto& machine : m_peelMachines) machine->SetData();
    for (const auto& machine : m_cutMachines) machine->SetData();
    m_line.SetData();
    m_stations.SetData();
    m_forklifts.SetData();
    // The smoke otherwise changes only on a message, so it is set once by hand to match the stock
    // at this moment.
    FreshSmelter();

    Listen(m_clickProxy, m_clickProxy->OnMouseUpAsButtonEvent, &MachineView::OnMouseClickUp);
    ListenToLanes(m_peelMachines, SendType::SetPeelStart, SendType::FreshPeelFill);
    ListenToLanes(m_cutMachines, SendType::SetCutStart, SendType::FreshCutFill);
    Listen(SendType::AddUnloadTruck, &MachineView::UnlodTruck);
    Listen(SendType::OnGrinderCountChange, &MachineView::FreshGrinder);
    Listen(SendType::OnSmelterCountChange, &MachineView::FreshSmelter);
}

void MachineView::ClearData() {
    // Listening ends before the parts are cleared, so that no message reaches a half-cleared hall.
    ClearMsg();
    m_line.ClearData();
    m_stations.ClearData();
    m_forklifts.ClearData();
    for (const auto& machine : m_peelMachines) machine->ClearData();
    for (const auto& machine : m_cutMachines) machine->ClearData();
    GetNode()->SetActive(false);
}

void MachineView::Update() {
    m_stations.Update();
    m_forklifts.Update();
}

// The handlers keep a reference to the list itself, so it must outlive them; both callers pass a
// member. Slot 0 of the message is the lane, and slot 1 is the start flag or the fill.
void MachineView::ListenToLanes(const Machines& machines, SendType start, SendType fill) {
    const auto machineOf = [&machines](const Payload& msg) {
        // The cast turns a negative lane into a huge number, so one comparison rejects both ends:
        // with 3 machines, -1 and 3 give null and 2 gives the last.
        const auto lane = static_cast<size_t>(msg.Get<int>(0));
        return lane < machines.size() ? machines[lane].get() : nullptr;
    };
    Listen(start, [machineOf](const Payload& msg) {
        if (BaseMachine* machine = machineOf(msg)) machine->StartAction(msg.Get<bool>(1));
    });
    Listen(fill, [machineOf](const Payload& msg) {
        if (BaseMachine* machine = machineOf(msg)) machine->FreshFill(msg.Get<float>(1));
    });
}

void MachineView::RefreshMachine() {
    for (const auto& machine : m_peelMachines) machine->FreshLevel();
    for (const auto& machine : m_cutMachines) machine->FreshLevel();
}

void MachineView::RefreshArrow() {
    m_arrow.ShowArrow(m_curMachineInfo.CanUpgrade());
    // The lane machines share this one arrow, so it lights when either the peel or the cut speed
    // can be bought.
    m_maArrow.ShowArrow(m_curMachineInfo.CanUpgradeCheck("Peel") ||
                        m_curMachineInfo.CanUpgradeCheck("Cut"));
}

// The office sends this message too, with types of its own, which are none of the building's
// concern: its own refresh comes with `OfficeUpgrade`.
void MachineView::MachineUpgrade(const Payload& msg) {
    if (!msg.Holds<MachineDataType>(0)) return;
    const auto type = msg.Get<MachineDataType>(0);
    // Other rows, such as the station capacity, skip only this effect; the machines have been
    // refreshed before this call.
    if (type == MachineDataType::MachineLv || type == MachineDataType::ProductSpeed) {
        m_upgradeFX->Play();
    }
}

void MachineView::UnlodTruck(const Payload& msg) {
    TruckView* truck = msg.Get<TruckView*>(0);
    m_line.Fetch(truck->TargetPig());
    // The carcass is taken at once, but the truck is let go a second later. The delayed call holds
    // the bare pointer, so the truck must still exist then.
    After(Work(), kUnloadTime, [truck] { truck->OnUnloadingFinish(); });
}

void MachineView::FreshGrinder() {
    m_grinderSmoke->SetActive(m_curMachineInfo.SandCount() > 0);
}

void MachineView::FreshSmelter() {
    // The grinder has to be brought up to date first, because the smelter copies its state.
    FreshGrinder();
    m_smelterSmoke->SetActive(m_grinderSmoke->IsActive());
}

void MachineView::OnMouseClickUp() {
    // A tap respects the UI check, whereas a mission calls GotoTarget with true to pass over it.
    if (TakesTaps()) GotoTarget(false);
}

void MachineView::GotoTarget(bool ignoreUI) {
    CameraViewMgr& camera = CameraViewMgr::Instance();
    // When the camera refuses, the window stays closed as well.
    if (!camera.IsCanLookToBuild(ignoreUI)) return;
    camera.LookToBuild(m_view->Position());
    OpenUpgradeWindow(GetNode());
}

}  // namespace ham

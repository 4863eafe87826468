#pragma once

#include <memory>
#include <vector>

#include "framework/ui/View.h"
#include "world/logistics/ForkliftFleet.h"
#include "world/machine/BaseMachine.h"
#include "world/machine/CarcassLine.h"
#include "world/machine/StationRow.h"
#include "world/scene/ArrowProxy.h"

namespace ham {

/// One world's processing hall, with everything that stands in it.
class MachineView : public View {
public:
    MachineView(int worldID, Node* itemGO);

    /// Whether a tap on the hall or one of its machines counts now.
    static bool TakesTaps();
    /// With the rows that belong to `target`, the hall or a machine.
    static void OpenUpgradeWindow(Node* target);

    void SetData();
    void ClearData();
    void Update();

    /// Where the camera aims to show the hall.
    Node* Center() const { return m_center; }
    CarcassLine& Line() { return m_line; }
    StationRow& Stations() { return m_stations; }
    ForkliftFleet& Forklifts() { return m_forklifts; }

    void RefreshMachine();
    void RefreshArrow();
    void MachineUpgrade(const Payload& msg);
    /// Moves the camera to the hall and opens its window.
    void GotoTarget(bool ignoreUI);

private:
    using Machines = std::vector<std::unique_ptr<BaseMachine>>;

    template <class Kind>
    Machines CreateMachines(std::string_view path) const;
    void ListenToLanes(const Machines& machines, SendType start, SendType fill);
    void UnlodTruck(const Payload& msg);
    void FreshGrinder();
    /// Both chimneys smoke while there is stock.
    void FreshSmelter();
    void OnMouseClickUp();

    MachineInfo& m_curMachineInfo;
    Node* m_center;
    /// Where a tap on the building points the camera.
    Node* m_view;
    ArrowProxy m_arrow;
    ArrowProxy m_maArrow;
    ClickProxy* m_clickProxy;
    Node* m_smelterSmoke;
    Node* m_grinderSmoke;
    Particles* m_upgradeFX;

    CarcassLine m_line;
    StationRow m_stations;
    ForkliftFleet m_forklifts;
    Machines m_peelMachines;
    Machines m_cutMachines;
};

}  // namespace ham

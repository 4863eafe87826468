#pragma once

#include <deque>

#include "framework/ui/View.h"
#include "world/machine/StationView.h"
#include "world/upgrade/UpgradeUnlockUI.h"

namespace ham {

class Payload;

/// The processing building's output stations: those that are bought, the plots of the others, and
/// the bubble that sells the next.
class StationRow : public View {
public:
    explicit StationRow(Node* dispatch);

    void SetData();
    void ClearData();
    void Update();

    StationView& GetStation(int index) { return m_stationList.at(index); }

    /// By chance, one that has goods and that no forklift has claimed; null when there is none.
    StationView* FindForkliftTarget();

private:
    void OnProductItem(const Payload& msg);
    void OnMachineUpgrade(const Payload& msg);
    void RefreshMachine();
    void LookAtNewest();

    std::deque<StationView> m_stationList;
    const Node* m_plots;
    UpgradeUnlockUI m_machineUnlockUI;
    int m_machineLv = 0;
};

}  // namespace ham

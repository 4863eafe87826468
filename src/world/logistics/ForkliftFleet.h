#pragma once

#include <deque>
#include <vector>

#include "framework/ui/View.h"
#include "world/logistics/ForkliftView.h"
#include "world/upgrade/UpgradeUnlockUI.h"

namespace ham {

class MachineData;
class Payload;
class StationRow;

/// The processing building's forklifts: those that work, and in the next slot a display model under
/// the bubble that sells it.
class ForkliftFleet : public View {
public:
    ForkliftFleet(int worldID, Node* dispatch, StationRow& stations);

    void SetData();
    void ClearData();
    void Update();

    /// The forklift of that slot, or for the display model the one before it; else null.
    ForkliftView* GetForklift(int index);
    /// All but the display model.
    std::vector<ForkliftView*> GetCanUseForklift();

    StationView* FindForkliftTarget();
    /// The points through which forklifts drive to the trains, each in its turn; null if none.
    const Node* GetForkOutTF();

private:
    void RefreshForklift();
    void RefreshForkLiftUI(MachineData* item);
    void InitForklift(int slot);
    void CreateForklift(int slot);
    void ForkUnlockAim() const;
    void AcceptOrder();
    void OnGoToMissionTarget(const Payload& msg);
    /// The slot of the forklift that is for sale, or null.
    const Node* SlotOnSale() const;

    int m_worldID;
    StationRow& m_stations;
    Node* m_forkliftPoint;
    /// Taken before the forklifts join the slots under their parent.
    int m_slotCount;
    const Node* m_forkOuts;
    int m_nextForkOut = 0;
    UpgradeUnlockUI m_forkliftUnlockUI;

    std::deque<ForkliftView> m_forkliftList;
    /// The forklifts that work, and those with the display model.
    int m_forkliftLv = 0;
    int m_showCount = 0;
};

}  // namespace ham

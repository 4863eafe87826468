#pragma once

#include "engine/core/App.h"
#include "framework/data/PerWorld.h"
#include "world/machine/MachineInfo.h"

namespace ham {

class Payload;

/// Owns every world's processing building. Calls without a world id are about the current world.
class MachineMgr : public Singleton<MachineMgr> {
public:
    void Init();
    void Update();

    /// Logs an error and gives null for an unknown world.
    MachineInfo* GetInfo(int worldID);
    MachineInfo* CurMachineInfo();
    MachineData* GetData(MachineDataType type);
    StationInfo* GetStation(int index);
    double GetSecondIncome();
    /// A bound on a second's income that a save may hold as earned before, in whichever world and
    /// with whichever cards: the best world's with its own cards, and room for every card that
    /// raises the price.
    double GetMostSecondIncome();

    /// Whether the forklifts' speed-up offer is running.
    bool ForkliftSpeedUp() const { return m_forkliftSpeedUp; }

private:
    void InitMsg();
    void OnMachineUpgrade();
    void OnADUpUse(const Payload& msg);
    void OnWorldChange();
    void OnSaveData();
    void OnAddMachineProductCount(const Payload& msg);

    PerWorld<MachineInfo> m_infoDic;
    bool m_forkliftSpeedUp = false;
};

}  // namespace ham

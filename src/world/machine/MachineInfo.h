#pragma once

#include <string_view>
#include <vector>

#include "world/machine/MachineData.h"
#include "world/machine/StationInfo.h"
#include "world/upgrade/UpgradeSet.h"

namespace ham {

/// One world's processing building: its upgrades, its raw stock ("sand"), and the output stations
/// that press the stock into goods ("bricks").
class MachineInfo : public UpgradeSet<MachineData, MachineDataSimpleFactory> {
public:
    static constexpr int kMaxSandCount = 100;

    explicit MachineInfo(int worldID);
    MachineInfo(const MachineInfo&) = delete;
    MachineInfo& operator=(const MachineInfo&) = delete;

    /// The production tick.
    void Update();
    void ResetTimer() { m_curTime = 0; }

    int SandCount() const { return m_sandCount; }
    void AddSand(int count, bool sendMsg);
    void MinusSand(int count, bool sendMsg) { AddSand(-count, sendMsg); }

    /// The pieces of meat still to come from the carcasses in the hall, whole or being cut. It is
    /// saved with every change, as the stock they turn into is.
    int MeatCount() const { return m_meatCount; }
    void AddMeat(int count);

    /// The pieces that a carcass falls into.
    static constexpr int kMeatPerCarcass = 4;
    /// Carcasses on their way to the hall: counted at a stun station, on a truck or on the zip
    /// line. They are saved as meat in the hall, where they would come in if the game ended now.
    void AddInbound(int count);
    /// One of them has come into the hall, with that much meat.
    void ReceiveInbound(int meat);
    /// The way in is no longer shown, and what was on it has gone from the scene: it comes in by
    /// the door when the hall is shown again.
    void BringInInbound();

    /// There is one for every slot, bought or not; null beyond them.
    StationInfo* GetStation(int index);

    /// Coins a second if the stations never starve, before the sale's extra factors.
    double GetSecondIncome() const;

    /// An estimate of the goods that the forklifts move in a second.
    float GetSecondBrick() const;

    /// The rows of the building's window, two of which belong to the office.
    std::vector<BaseUpgradeData*> UpgradeList() const;

    /// The rows of a lane's window: the peel and cut speeds.
    std::vector<MachineData*> GetPCDatas() const;

    /// Whether to light the arrow of a machine tagged "Peel" or "Cut", or else of the building.
    bool CanUpgradeCheck(std::string_view tag) const;

    /// Reads the production speed and the stations' capacity again.
    void RefreshData();
    void SaveData();

private:
    void SetSandCount(int value);
    void SetMeatCount(int value);
    void Produce();

    std::vector<StationInfo> m_stationList;
    int m_sandCount;
    int m_meatCount;
    int m_inboundCount = 0;
    float m_curTime = 0;
    float m_speedProfit = 1;
};

}  // namespace ham

#pragma once

#include <string>

#include "progression/missions/MissionData.h"

namespace ham {

class MissionWorldGroup;

/// One of a world's three mission slots.
class MissionInfo {
public:
    MissionInfo(MissionWorldGroup& group, int missionIndex);

    int MissionIndex() const { return m_missionIndex; }
    int DataID() const { return m_dataID.Get(); }

    /// The mission's row; null when the world had none left for this slot.
    const RefMission* Ref() const { return m_data ? &m_data->ref : nullptr; }
    MissionType Type() const { return m_data ? m_data->ref.MissionType : MissionType::Null; }
    MissionState State() const { return m_state.Get(); }
    bool IsClaimed() const { return State() == MissionState::Complete; }

    /// Whole numbers both.
    double CurValue() const { return m_curValue; }
    double TargetValue() const { return m_targetValue; }
    /// The share of the target that has been reached.
    float Progress() const;

    /// The reward before the managers' bonus.
    int Reward() const { return m_data ? m_data->ref.RewardValue : 0; }
    RewardType rewardType() const { return m_data ? m_data->ref.RewardType : RewardType::Coin; }

    std::string GetDesc() const;

    bool CanComplete() const;

    /// Claims the reward. The slot stays claimed until the whole set is.
    void CompleteMission();

    /// Asks whoever is responsible to lead the player to where this mission is done.
    void GotoTarget() const;

    /// Whether the mission is about an upgrade that can be bought right now.
    bool MissionCanUpgradeCheck() const;

    /// Whether the slot still wants to hear about deeds of that type.
    bool IsCounting(MissionType type) const;
    void SetCurValue(double value);

    /// Starts that mission afresh in this slot.
    void SetData(MissionData& data);

private:
    void Refresh();
    double ReadProgress() const;
    void SetTargetValue(double value);
    std::string SaveKey(const char* base) const;

    int m_worldID;
    int m_missionIndex;
    SavedInt m_dataID;
    SavedMissionState m_state;
    double m_targetValue;
    double m_curValue = 0;
    MissionData* m_data;
};

}  // namespace ham

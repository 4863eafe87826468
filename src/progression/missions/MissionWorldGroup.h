#pragma once

#include <deque>
#include <span>
#include <vector>

#include "progression/missions/MissionInfo.h"

namespace ham {

/// One world's missions, which are offered in table order, a set of three at a time.
class MissionWorldGroup {
public:
    static constexpr int MAX_SELECT_MISSION = 3;

    explicit MissionWorldGroup(int worldID);
    MissionWorldGroup(const MissionWorldGroup&) = delete;
    MissionWorldGroup& operator=(const MissionWorldGroup&) = delete;

    int WorldID() const { return m_worldID; }
    int CompleteGroupCount() const { return m_completeGroupCount.Get(); }
    std::span<MissionInfo> CurMissionList() { return m_curMissionList; }
    MissionData* GetMissionData(int id);

    void MissionValueAdd(MissionType type, double amount);
    void MissionValueSet(MissionType type, double value);

    /// Whether any mission waits to be claimed.
    bool IsCanComplete() const;

    /// Sends `MissionTip` if the number of missions that wait to be claimed has changed.
    void RefreshMissionTip();

    /// Whether the set's reward is due: all three are claimed, and it has not been paid yet.
    bool IsCurMissionAllComplete() const;

    /// Closes a set whose reward is due, and offers the next.
    void AllComplete();

private:
    /// Once every mission has been offered, the slot keeps what it has.
    void SetMissionInfo(MissionInfo& slot);
    void OfferNextSet();

    int m_worldID;
    SavedInt m_completeGroupCount;
    /// The last set has been paid for, and stays in the slots for want of another.
    bool m_isUsedUp;
    std::deque<MissionData> m_missions;
    std::vector<MissionInfo> m_curMissionList;
    int m_canCompleteCount = 0;
};

}  // namespace ham

#pragma once

#include <map>
#include <span>

#include "engine/core/App.h"
#include "progression/missions/MissionWorldGroup.h"

namespace ham {

class Payload;

/// Owns every world's missions, and counts what the bus reports of the player's deeds.
class MissionMgr : public Singleton<MissionMgr> {
public:
    /// Diamonds for a whole set.
    static constexpr int TOTAL_REWARD = 10;

    void Init();

    /// Null for a world without missions.
    MissionWorldGroup* GetGroup(int worldID);
    MissionWorldGroup* CurGroup();

    /// The current world's three slots; none if it has no missions.
    std::span<MissionInfo> GetInfoList();

    /// Whether the reward for the current world's set is due.
    bool IsCurMissionAllComplete();

    /// Pays `mul` times that reward and offers the next set. Gives the diamonds paid, which are 0
    /// when none were due, as on a second press.
    int CurMissionAllComplete(int mul);

    /// Whether a new player is still shown round the missions.
    bool MissionGuide() const { return m_missionGuide; }

    /// Missions claimed in all worlds.
    int MissionFinishCount() const { return m_missionFinishCount.Get(); }

    void RefreshMissionTip();

private:
    void SetMissionGuide(bool value);
    void OnMissionValue(const Payload& msg, bool isTotal);
    void OnMissionComplete();

    bool m_missionGuide = true;
    SavedInt m_missionFinishCount{"MISSION_FINISH_COUNT"};
    std::map<int, MissionWorldGroup> m_groupDic;
};

}  // namespace ham

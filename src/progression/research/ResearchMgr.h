#pragma once

#include "engine/core/App.h"
#include "framework/data/PerWorld.h"
#include "progression/research/ResearchGroup.h"

namespace ham {

/// Owns every world's research, and answers the plant's questions about its bonuses.
class ResearchMgr : public Singleton<ResearchMgr> {
public:
    void Init();

    ResearchGroup* GetGroup(int worldID) { return m_groupDic.Find(worldID); }
    ResearchInfo* GetInfo(int worldID, int index);

    /// The sum over the claimed nodes of that tree: seconds for a time skill, else a fraction.
    float GetProfit(int worldID, ResearchArea area, ResearchSkillType skill);

    ResearchInfo* GetLockInfoWithSkill(int worldID, ResearchArea area, ResearchSkillType skill);

private:
    void OnRefreshSecondTime();

    PerWorld<ResearchGroup> m_groupDic;
};

}  // namespace ham

/*
 * Creates the research of the worlds, restores it, and drives its timers from the one-second
 * message. A world without a group yields null or a bonus of 0.
 */
#include "progression/research/ResearchMgr.h"

#include "framework/core/Send.h"
#include "world/scene/WorldMgr.h"

namespace ham {

void ResearchMgr::Init() {
    m_groupDic.Build();
    for (auto& [worldID, group] : m_groupDic) group.Init();
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &ResearchMgr::OnRefreshSecondTime);
}

ResearchInfo* ResearchMgr::GetInfo(int worldID, int index) {
    ResearchGroup* group = GetGroup(worldID);
    return group ? group->GetInfo(index) : nullptr;
}

float ResearchMgr::GetProfit(int worldID, ResearchArea area, ResearchSkillType skill) {
    ResearchGroup* group = GetGroup(worldID);
    return group ? group->GetProfit(area, skill) : 0;
}

ResearchInfo* ResearchMgr::GetLockInfoWithSkill(int worldID, ResearchArea area,
                                                ResearchSkillType skill) {
    ResearchGroup* group = GetGroup(worldID);
    return group ? group->GetLockInfoWithSkill(area, skill) : nullptr;
}

void ResearchMgr::OnRefreshSecondTime() {
    // Only the current world is polled. Timers elsewhere lose nothing, since progress comes from
    // the saved start; a node that ran out there is noticed on a tick after its world becomes
    // current.
    if (ResearchGroup* group = GetGroup(WorldMgr::Instance().CurWorldID())) group->CheckTime();
}

}  // namespace ham

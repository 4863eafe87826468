/*
 * Routes questions about a world's research to the right tree and keeps the one node that occupies
 * the queue. Init() must follow construction, because conditions are looked up through this group
 * and may lie in either tree.
 */
#include "progression/research/ResearchGroup.h"

#include "framework/data/ProgressionRecords.h"

namespace ham {

// The nodes build their save keys from WorldID() while m_areas is being constructed, so m_worldID
// has to stay declared before it. GetAreaGroup() indexes by enum value, so the trees must stand in
// that order.
ResearchGroup::ResearchGroup(int worldID)
    : m_worldID(worldID), m_areas{{{*this, ResearchArea::Factory}, {*this, ResearchArea::Sand}}} {}

void ResearchGroup::Init() {
    for (ResearchAreaGroup& area : m_areas) area.InitData();
    RefreshState();
}

ResearchAreaGroup* ResearchGroup::GetAreaGroup(ResearchArea area) {
    const auto index = static_cast<size_t>(area);
    return index < m_areas.size() ? &m_areas[index] : nullptr;
}

ResearchInfo* ResearchGroup::GetInfo(int index) {
    // The row names the tree and step, so only that step is searched.
    const RefResearch* row = RefResearch::GetRef(index);
    const ResearchAreaGroup* tree = row ? GetAreaGroup(row->ResearchArea) : nullptr;
    return tree ? tree->GetInfo(row->Step, index) : nullptr;
}

float ResearchGroup::GetProfit(ResearchArea area, ResearchSkillType skill) {
    const ResearchAreaGroup* tree = GetAreaGroup(area);
    return tree ? tree->GetProfit(skill) : 0;
}

ResearchInfo* ResearchGroup::GetLockInfoWithSkill(ResearchArea area, ResearchSkillType skill) {
    const ResearchAreaGroup* tree = GetAreaGroup(area);
    return tree ? tree->GetLockInfoWithSkill(skill) : nullptr;
}

void ResearchGroup::SetResearch(ResearchInfo& info) {
    // On a tie the present holder stays, which also makes setting the same node again harmless.
    if (m_curResearch && m_curResearch->GetTimeProgress() >= info.GetTimeProgress()) return;
    m_curResearch = &info;
}

void ResearchGroup::ClearResearch(const ResearchInfo& info) {
    if (m_curResearch == &info) m_curResearch = nullptr;
}

void ResearchGroup::RefreshState() {
    for (ResearchAreaGroup& area : m_areas) area.RefreshState();
}

void ResearchGroup::CheckTime() {
    if (m_curResearch) m_curResearch->CheckTime();
}

}  // namespace ham

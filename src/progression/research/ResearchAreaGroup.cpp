/*
 * Builds one tree's nodes from the research table, groups them by step, and answers lookups and
 * bonus sums over them. m_nodes owns the nodes, while m_stepDic holds pointers into it. The
 * constructor only creates them; InitData() links them once both trees of the world exist, and
 * RefreshState() then derives their states and passes a started node up to the group.
 */
#include "progression/research/ResearchAreaGroup.h"

#include <algorithm>

#include "framework/data/ProgressionRecords.h"
#include "progression/research/ResearchGroup.h"

namespace ham {

ResearchAreaGroup::ResearchAreaGroup(ResearchGroup& group, ResearchArea area) : m_group(group) {
    for (const auto& [index, row] : RefResearch::cacheMap()) {
        if (row.ResearchArea != area) continue;
        // A deque leaves its elements in place when it grows at the end, so the pointers kept here
        // and in other nodes' condition lists stay valid.
        m_stepDic[row.Step].push_back(&m_nodes.emplace_back(*this, row));
        m_maxStep = std::max(m_maxStep, row.Step);
    }
}

void ResearchAreaGroup::InitData() {
    for (ResearchInfo& node : m_nodes) node.InitData();
}

std::vector<ResearchInfo*> ResearchAreaGroup::GetInfoList(int step) const {
    const auto found = m_stepDic.find(step);
    return found == m_stepDic.end() ? std::vector<ResearchInfo*>{} : found->second;
}

ResearchInfo* ResearchAreaGroup::GetInfo(int step, int index) const {
    for (ResearchInfo* node : GetInfoList(step)) {
        if (node->Ref().Index == index) return node;
    }
    return nullptr;
}

float ResearchAreaGroup::GetProfit(ResearchSkillType skill) const {
    float profit = 0;
    // Unclaimed nodes add 0, so no filter is needed here.
    for (const ResearchInfo& node : m_nodes) profit += node.GetSkilProfit(skill);
    return profit;
}

ResearchInfo* ResearchAreaGroup::GetLockInfoWithSkill(ResearchSkillType skill) const {
    for (const auto& [step, nodes] : m_stepDic) {
        for (ResearchInfo* node : nodes) {
            if (!node->IsUnlock() && node->HasSkill(skill)) return node;
        }
    }
    return nullptr;
}

void ResearchAreaGroup::RefreshState() {
    for (const auto& [step, nodes] : m_stepDic) {
        for (ResearchInfo* node : nodes) {
            node->RefrshState();
            if (node->State() == ResearchState::Researching ||
                node->State() == ResearchState::ResearchComplete) {
                m_group.SetResearch(*node);
                break;
            }
        }
    }
}

}  // namespace ham

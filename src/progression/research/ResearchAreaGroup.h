#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <vector>

#include "progression/research/ResearchInfo.h"

namespace ham {

class ResearchGroup;

/// One of a world's two research trees. A step is a row of the tree, counted from 1.
class ResearchAreaGroup {
public:
    ResearchAreaGroup(ResearchGroup& group, ResearchArea area);
    ResearchAreaGroup(const ResearchAreaGroup&) = delete;
    ResearchAreaGroup& operator=(const ResearchAreaGroup&) = delete;

    void InitData();

    ResearchGroup& Group() const { return m_group; }
    int MaxStep() const { return m_maxStep; }

    std::vector<ResearchInfo*> GetInfoList(int step) const;
    ResearchInfo* GetInfo(int step, int index) const;

    float GetProfit(ResearchSkillType skill) const;

    /// The first unclaimed node that carries the skill, or null.
    ResearchInfo* GetLockInfoWithSkill(ResearchSkillType skill) const;

    /// Derives the nodes' states, and hands a started one to the world's queue.
    void RefreshState();

private:
    ResearchGroup& m_group;
    std::deque<ResearchInfo> m_nodes;
    tsl::ordered_map<int, std::vector<ResearchInfo*>> m_stepDic;
    int m_maxStep = 0;
};

}  // namespace ham

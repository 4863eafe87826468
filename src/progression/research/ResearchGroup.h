#pragma once

#include <array>

#include "progression/research/ResearchAreaGroup.h"

namespace ham {

/// One world's research: two trees that share a queue of one node.
class ResearchGroup {
public:
    explicit ResearchGroup(int worldID);
    /// Joins the nodes to their conditions and derives their states.
    void Init();

    int WorldID() const { return m_worldID; }

    ResearchAreaGroup* GetAreaGroup(ResearchArea area);
    ResearchInfo* GetInfo(int index);
    float GetProfit(ResearchArea area, ResearchSkillType skill);
    ResearchInfo* GetLockInfoWithSkill(ResearchArea area, ResearchSkillType skill);

    /// The node that runs or waits to be claimed, or null. No other may start meanwhile.
    ResearchInfo* CurResearch() const { return m_curResearch; }

    /// Of two started nodes, the one further along holds the queue.
    void SetResearch(ResearchInfo& info);
    void ClearResearch(const ResearchInfo& info);

    void RefreshState();
    void CheckTime();

private:
    int m_worldID;
    ResearchInfo* m_curResearch = nullptr;
    std::array<ResearchAreaGroup, 2> m_areas;
};

}  // namespace ham

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/DesignEnums.h"

namespace ham {

class ResearchAreaGroup;
struct RefResearch;

/// `ResearchComplete` has run its time and waits to be claimed; `Unlock` is claimed.
enum class ResearchState { Lock, CanUnlock, Researching, ResearchComplete, Unlock };

/// One node of one world's research tree. It runs on the wall clock, also while the game is
/// closed. It checks neither funds nor its state: the window that offers an action does.
class ResearchInfo {
public:
    static constexpr int kAdCutSeconds = 180;

    ResearchInfo(ResearchAreaGroup& areaGroup, const RefResearch& ref);

    /// Call it once every node of the world exists: any of them may be a condition.
    void InitData();

    ResearchAreaGroup& AreaGroup() const { return m_areaGroup; }
    const RefResearch& Ref() const { return m_ref; }
    const std::vector<ResearchInfo*>& ConditionsList() const { return m_conditionsList; }
    const std::vector<ResearchSkillType>& SkillTypeList() const { return m_skillTypeList; }
    bool HasSkill(ResearchSkillType skill) const;

    ResearchState State() const { return m_state; }
    void RefrshState();
    bool IsUnlock() const { return m_isUnlock; }
    /// From its start until it is claimed.
    bool IsStarted() const { return !m_isUnlock && m_researchTime != 0; }

    /// The Unix second at which the timer counts as started; 0 before that.
    int64_t ResearchTime() const { return m_researchTime; }
    int GetNeedTime() const;

    /// Reads the clock, and gives the share of the time that has passed.
    float GetTimeProgress();

    /// Both as of the last GetTimeProgress(), so that a skip costs what the window showed.
    int64_t GetRemainTime() const;
    int GetSkipCost() const;

    double GetResearchCost() const;

    /// Seconds for the three time skills, otherwise a fraction; 0 until the node is claimed.
    float GetSkilProfit(ResearchSkillType skill) const;

    void StartResearch();
    void CheckTime();
    void ReduceTime() { SetResearchTime(m_researchTime - kAdCutSeconds); }

    /// Finishes and claims the node for diamonds.
    void Skip();

    /// Claims the node, which frees the world's queue.
    void Unlock();

private:
    void InitCondition();
    void InitSkill();
    void SetResearchTime(int64_t value);
    std::string SaveKey(const char* base) const;
    bool InCurWorld() const;

    ResearchAreaGroup& m_areaGroup;
    const RefResearch& m_ref;
    bool m_isUnlock;
    int64_t m_researchTime;
    int64_t m_curTimeStamp = 0;
    ResearchState m_state = ResearchState::Lock;
    std::vector<ResearchInfo*> m_conditionsList;
    std::vector<ResearchSkillType> m_skillTypeList;
};

}  // namespace ham

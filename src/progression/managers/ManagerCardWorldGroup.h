#pragma once

#include <deque>
#include <map>
#include <vector>

#include "progression/Saved.h"
#include "progression/managers/ManagerPosInfo.h"

namespace ham {

class ManagerCardInfo;

/// One world's row of manager positions, which grows for diamonds.
class ManagerCardWorldGroup {
public:
    explicit ManagerCardWorldGroup(int worldID);

    int WorldID() const { return m_worldID; }
    int MgrCardPosCount() const { return m_mgrCardPosCount.Get(); }

    /// Every world lists every card, by type and in table order.
    void AddCard(ManagerCardType type, ManagerCardInfo& card);
    std::vector<ManagerCardInfo*> GetManagerInfos(ManagerCardType type) const;
    /// The sum over the cards of that type that are placed in the world whose cards count.
    float GetSkillEffect(ManagerCardType type, ManagerCardSkill skill) const;

    /// Positions stay where they are when more are added.
    std::deque<ManagerPosInfo>& GetManagerPosInfos() { return m_totalPosList; }

    /// The next position's price in diamonds.
    int GetPosCost() const;
    bool CanAddPos() const;

    /// Whether there is a position for every card.
    bool IsMaxPos() const;
    void AddPos();

private:
    void CreatePositions();

    int m_worldID;
    SavedInt m_mgrCardPosCount;
    std::deque<ManagerPosInfo> m_totalPosList;
    std::map<ManagerCardType, std::vector<ManagerCardInfo*>> m_managerInfosDic;
};

}  // namespace ham

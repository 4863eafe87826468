#pragma once

#include <deque>

#include "progression/Saved.h"
#include "progression/managers/ManagerPosInfo.h"

namespace ham {

/// One world's row of manager positions, which grows for diamonds.
class ManagerCardWorldGroup {
public:
    explicit ManagerCardWorldGroup(int worldID);

    int WorldID() const { return m_worldID; }
    int MgrCardPosCount() const { return m_mgrCardPosCount.Get(); }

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
};

}  // namespace ham

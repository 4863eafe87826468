#pragma once

#include "framework/data/DesignEnums.h"
#include "progression/Saved.h"

namespace ham {

/// One of a world's positions, in which a manager of any type may work.
class ManagerPosInfo {
public:
    static constexpr ManagerCardType CardType = ManagerCardType::All;

    ManagerPosInfo(int worldID, int index);

    /// From 1.
    int Index() const { return m_index; }

    /// The card placed here; 0 when the position is empty.
    int AssignMgrCardID() const { return m_assignMgrCardID.Get(); }

    /// Puts that card, or none for 0, in the place of the present one. The position must be one of
    /// the current world's.
    void AssignMgr(int mgrCardID);

private:
    int m_index;
    SavedInt m_assignMgrCardID;
};

}  // namespace ham

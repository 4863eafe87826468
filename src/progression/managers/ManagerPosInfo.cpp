/*
 * Ties a saved card index to one position of a world and keeps the card's own record of its place
 * in step with it.
 */
#include "progression/managers/ManagerPosInfo.h"

#include "framework/core/SaveKey.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {

ManagerPosInfo::ManagerPosInfo(int worldID, int index)
    : m_index(index),
      m_assignMgrCardID(Util::GetSaveKey("ASSIGN_MGR_CARD_ID_KEY", worldID, CardType, index)) {
    // A saved index that the card table does not contain counts as empty, in memory only.
    if (!RefManagerCard::cacheMap().contains(AssignMgrCardID())) m_assignMgrCardID.SetInMemory(0);
}

void ManagerPosInfo::AssignMgr(int mgrCardID) {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    // The old card must be released before the index is overwritten, because that index is the
    // only way to find it here.
    cards.Assign(AssignMgrCardID(), 0);
    m_assignMgrCardID.Set(mgrCardID);
    cards.Assign(mgrCardID, m_index);
}

}  // namespace ham

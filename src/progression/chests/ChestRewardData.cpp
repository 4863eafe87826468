/*
 * Knows how a chest reward is handed over: coins go to CurrencyMgr, copies to their manager card
 * as experience.
 */
#include "progression/chests/ChestRewardData.h"

#include <utility>

#include "framework/core/CurrencyMgr.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {

ManagerCardInfo* ChestRewardData::Card() const {
    if (m_type == ChestRewardType::Cash) return nullptr;
    return ManagerCardMgr::Instance().GetCardInfo(m_rewardID);
}

// The flag is set and its old value read together, so only the first call gives true.
bool ChestRewardData::MarkPaid() {
    return !std::exchange(m_isPaid, true);
}

void ChestRewardData::Grant() const {
    if (m_type == ChestRewardType::Cash) {
        CurrencyMgr::Instance().AddCoin(m_count);
    } else if (ManagerCardInfo* card = Card()) {
        card->AddEXP(static_cast<int>(m_count));
    }
}

}  // namespace ham

#include "progression/chests/ChestRewardData.h"

#include <utility>

#include "framework/core/CurrencyMgr.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {

void ChestRewardData::Pay() {
    if (std::exchange(m_isPaid, true)) return;
    if (m_type == ChestRewardType::Cash) {
        CurrencyMgr::Instance().AddCoin(m_count);
    } else if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(m_rewardID)) {
        card->AddEXP(static_cast<int>(m_count));
    }
}

}  // namespace ham

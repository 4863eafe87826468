#pragma once

#include <gmock/gmock.h>

#include "framework/core/CurrencyMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "support/BusSpy.h"
#include "support/GameDriver.h"
#include "world/machine/MachineMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham::progression_test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

inline double Coins() {
    return CurrencyMgr::Instance().GetCoin();
}
inline int Diamonds() {
    return CurrencyMgr::Instance().Diamond();
}
inline double Income() {
    return MachineMgr::Instance().GetSecondIncome();
}

/// Every copy that has ever been paid.
inline int CopiesOwned() {
    int copies = 0;
    for (const ManagerCardInfo* card : ManagerCardMgr::Instance().GetCardList(true)) {
        copies += 1 + card->Exp();
        for (int level = 2; level <= card->Lv(); ++level) {
            copies += ManagerCardMgr::Instance().GetRefLv(card->RefCard().Rarity, level)->Exp;
        }
    }
    return copies;
}

/// Lets seconds of play pass for the timers alone: the plant neither earns nor delivers.
inline void Tick(GameDriver& game, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        game.WallClock().now += 1s;
        Send::SendMsg(SendType::RefreshSecondTime, std::string{"00:00:00"});
    }
}

/// That card is unlocked, and works in the first position of world 1.
inline GameSetup WithManager(const GameSetup& setup, int card, int level) {
    return setup.With(fmt::format("MGR_CARD_IS_UNLOCK_{}", card), 1)
        .With(fmt::format("MGR_CARD_LV_KEY_{}", card), level)
        .With(fmt::format("ASSIGN_POS_ID_KEY_1_{}", card), 1)
        .With("ASSIGN_MGR_CARD_ID_KEY_1_All_1", card);
}

}  // namespace ham::progression_test

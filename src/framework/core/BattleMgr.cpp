#include "framework/core/BattleMgr.h"

#include "framework/core/Send.h"

namespace ham {

void BattleMgr::StartBattle() {
    Send::SendMsg(SendType::StartBattle);
    m_state = BattleState::Game;
}

}  // namespace ham

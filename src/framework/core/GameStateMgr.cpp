#include "framework/core/GameStateMgr.h"

#include "framework/core/BattleMgr.h"

namespace ham {

void GameStateMgr::SwitchState(GameState state) {
    if (state == m_curState) Log::Error("The Same State, Please Check Code");
    m_curState = state;
    if (state == GameState::Main) BattleMgr::Instance().StartBattle();
}

}  // namespace ham

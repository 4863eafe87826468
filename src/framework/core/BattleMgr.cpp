/*
 * Opens SignMgr's window unless the base tutorial is on, sends StartBattle, and then sets the
 * state to Game.
 */
#include "framework/core/BattleMgr.h"

#include "framework/core/Send.h"
#include "progression/daily/SignMgr.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {

void BattleMgr::StartBattle() {
    if (!TutorialMgr::Instance().InBaseTutorial()) SignMgr::Instance().OpenWindow();
    Send::SendMsg(SendType::StartBattle);
    m_state = BattleState::Game;
}

}  // namespace ham

/*
 * Changes the game state by closing the windows of the first five groups and opening the window of
 * the new state. Entering Main also starts the battle.
 */
#include "framework/core/GameStateMgr.h"

#include "framework/core/BattleMgr.h"
#include "framework/ui/EmptyWindows.h"
#include "framework/ui/LoadingWindow.h"
#include "framework/ui/MainWindow.h"
#include "progression/tutorial/GuideWindow.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

/// Windows of a later group stay open through a change of state.
constexpr int kClosedGroups = 5;

void EnterMain() {
    if (TutorialMgr::Instance().InBaseTutorial()) {
        WindowMgr::OpenWindow<GuideWindow>();
    } else {
        WindowMgr::OpenWindow<MainWindow>();
    }
    BattleMgr::Instance().StartBattle();
}

}  // namespace

void GameStateMgr::SwitchState(GameState state) {
    // A repeated state is logged but still carried out, so its windows are closed and opened
    // afresh.
    if (state == m_curState) Log::Error("The Same State, Please Check Code");
    m_curState = state;
    // Closing comes first, or it could close the window opened below.
    for (int group = 0; group < kClosedGroups; ++group) WindowMgr::CloseGroupWindow(group);

    switch (state) {
        case GameState::None: return;
        case GameState::Loading: return WindowMgr::OpenWindow<LoadingWindow>();
        case GameState::Main: return EnterMain();
        case GameState::Battle: return WindowMgr::OpenWindow<BattleWindow>();
        case GameState::GameOver: return WindowMgr::OpenWindow<GameOverWindow>();
    }
    // Reached only when no case matches, as each of them returns.
    Log::Error("Undefined:{}", ToText(state));
}

}  // namespace ham

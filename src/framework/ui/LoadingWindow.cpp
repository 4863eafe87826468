/*
 * Counts down only after SetData, and clears the countdown before it switches the state, so one
 * countdown switches once.
 */
#include "framework/ui/LoadingWindow.h"

#include "engine/core/Time.h"
#include "framework/core/GameStateMgr.h"

namespace ham {

HAM_COMPONENT(LoadingWindow);

void LoadingWindow::OnUpdate() {
    if (!m_timeLeft) return;
    *m_timeLeft -= Time::Delta();
    if (*m_timeLeft > 0) return;
    m_timeLeft.reset();
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

}  // namespace ham

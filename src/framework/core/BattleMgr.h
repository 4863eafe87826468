#pragma once

#include "engine/core/App.h"

namespace ham {

enum class BattleState { Wait, Game, Pause, WaitRevive, GameOver };

/// Whether the plant runs. Once it does, it does for good.
class BattleMgr : public Singleton<BattleMgr> {
public:
    void Init() { m_state = BattleState::Wait; }

    BattleState State() const { return m_state; }
    /// Runs on entering the main screen: at start-up and after each change of world.
    void StartBattle();

private:
    BattleState m_state = BattleState::Wait;
};

}  // namespace ham

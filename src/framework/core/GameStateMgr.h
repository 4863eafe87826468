#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/App.h"

namespace ham {

enum class GameState { None, Loading, Main, Battle, GameOver };
BOOST_DESCRIBE_ENUM(GameState, None, Loading, Main, Battle, GameOver)

/// Which screen the game is in.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    GameState CurState() const { return m_curState; }
    /// Closes the windows of the screen that is left, and opens the new one's.
    void SwitchState(GameState state);

private:
    GameState m_curState = GameState::None;
};

}  // namespace ham

#pragma once

#include <functional>

#include "support/GameDriver.h"

namespace ham {

/// A newcomer who knows nothing of the game but what the screen shows: closes the foreman's hints,
/// presses where a finger points, holds the button that says so, and otherwise watches.
class TutorialPlayer {
public:
    explicit TutorialPlayer(GameDriver& game) : m_game(game) {}

    /// Takes in the screen for a moment, calls `between`, and does the one thing that the screen
    /// asks for, if any; and so on until the guide has gone. False when `seconds` pass first.
    [[nodiscard]] bool Play(float seconds = 240, const std::function<void()>& between = {});

    /// The foreman's bubble, or null.
    const Node* Hint() const;
    /// The finger on the frontmost window, or null.
    const Node* Finger() const;

private:
    void Act();

    GameDriver& m_game;
};

}  // namespace ham

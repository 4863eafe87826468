#pragma once

#include <functional>

#include "support/GameDriver.h"

namespace ham {

/// A newcomer who knows nothing of the game but what the screen shows: closes the foreman's hints,
/// presses where a finger points, holds the button that says so, and otherwise watches.
class TutorialPlayer {
public:
    explicit TutorialPlayer(GameDriver& game) : m_game(game) {}

    /// Takes in the screen for a moment, then does the one thing that it asks for, if any.
    void Act();

    /// Acts until the guide has gone, and calls `between` before each act. False when `seconds`
    /// pass first.
    [[nodiscard]] bool Play(float seconds = 240, const std::function<void()>& between = {});

    /// The foreman's bubble, or null.
    const Node* Hint() const;
    /// The finger on the frontmost window, or null.
    const Node* Finger() const;

private:
    void Follow(const Node* finger);

    GameDriver& m_game;
};

}  // namespace ham

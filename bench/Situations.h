#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/GameDriver.h"

// What the benchmarks have the player do.

namespace ham {

constexpr int kFrameRate = 60;
constexpr int kWorldCount = 3;

/// A game as the benchmarks drive it: the driver hears none of its messages, which only the crash
/// tests need, so that what is measured is the game's own work.
GameSetup Timed(GameSetup setup);

/// Switches, and waits for the main screen.
void GoToWorld(GameDriver& game, int worldID);

/// Takes all three speed-ups at their highest multiplier, and lets the plant fill up. They then run
/// for four minutes more.
void StartSpeedUps(GameDriver& game);
/// It is a failure when one of them is not running.
void ExpectSpeedUps();

struct WindowOpening {
    std::string name;
    std::function<void()> open;
};

/// Every window that can open over the main screen.
std::vector<WindowOpening> WindowOpenings();
/// Closes all but the main screen.
void CloseWindows(GameDriver& game);

}  // namespace ham

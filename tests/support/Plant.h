#pragma once

#include <functional>
#include <string>

#include "support/GameDriver.h"

// Getting about the plant, for the tests and the gallery.

namespace ham {

/// A player past the tutorial whose three worlds are open, with every upgrade of each at its
/// highest level and the supply areas bought.
GameSetup FullyUpgraded(GameSetup setup = AfterTutorial());

/// The same save with an intake that has no stun stations and no trucks, so that the only carcasses
/// and goods are those that a test brings.
GameSetup WithoutTrucks(GameSetup setup = AfterTutorial());

/// A player past the tutorial who has bought a little of everything in world `worldID`, and plays
/// there: a second stun station, truck, peel lane and cut lane, three output stations and
/// forklifts, and the supply area.
GameSetup Midway(int worldID = 1, GameSetup setup = AfterTutorial());

/// Drags the view until `point` is in the middle of the screen, or as near as the camera goes.
void PanTo(GameDriver& game, Vec3 point);

/// Taps the node's collider as a player would: pans to it, and presses a pixel at which nothing
/// else is in the way. It is a failure when there is none.
void TapInScene(GameDriver& game, const Node* node);

/// The same two for a player whom a window may interrupt: false in place of a failure.
bool TryPanTo(GameDriver& game, Vec3 point);
bool TryTapInScene(GameDriver& game, const Node* node);

/// Sends the camera to `point` without a finger, past its limits if need be. It takes about a
/// second.
void AimCamera(GameDriver& game, Vec3 point, float fieldOfView = 32);

/// Calls `look` at the views that a player keeps coming back to: the one that the game starts
/// with, and each where closing a building's upgrade sheet leaves the camera.
void VisitEveryView(GameDriver& game, const std::function<void(const std::string& view)>& look);

}  // namespace ham

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ham {

class Gallery;

/// One template by itself on grass, seen from the game's own angle unless told otherwise.
struct CloseUp {
    std::string path;
    /// The picture's name; with none, the template's.
    std::string name;
    /// The template's parameters, as a YAML map.
    std::string with = "{}";
    /// Nodes to show and to hide, by path.
    std::vector<std::string> show;
    std::vector<std::string> hide;

    float yaw = -53.345f;
    float pitch = 52;
    float zoom = 1;
    /// With none, the middle of the model.
    std::optional<Vec3> aim;
    Vec2 size{800, 800};

    /// Played by every animator that has it.
    std::string state;
    /// Booleans to set on every animator.
    std::vector<std::string> set;
    /// Also plays the particles that wait to be told.
    bool playParticles = false;
    float seconds = 0;
    /// More than one makes a strip, `interval` seconds apart.
    int frames = 1;
    float interval = 0.1f;

    void Shoot(Gallery& gallery) const;
    /// Shows an interface template on the screen instead, and prints its faults.
    void ShootInterface(Gallery& gallery) const;
};

}  // namespace ham

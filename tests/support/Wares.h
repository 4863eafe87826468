#pragma once

#include <string>
#include <vector>

namespace ham {

class Node;

/// Where a ware is paid for: on a row of a building's sheet, on a button in the scene, or on the
/// map.
enum class Counter { HallSheet, LaneSheet, IntakeSheet, BarnSheet, Scene, Map };

/// The next level of something that the current world's coins buy.
struct Ware {
    std::string name;
    /// The level that the player has; 0 for a barn or a world that is not yet owned.
    int level = 0;
    /// 0 when there is no next level.
    double cost = 0;
    Counter counter = Counter::Scene;
    /// Its row on the sheet, or its world's number on the map.
    int row = 0;
    /// The building that opens its sheet, or its button in the scene.
    const Node* node = nullptr;

    bool operator==(const Ware&) const = default;

    bool IsOnSale() const { return cost > 0; }
    /// A new machine, vehicle, barn or world, and not just a better one.
    bool IsLandmark() const { return counter == Counter::Scene || counter == Counter::Map; }
};

/// Every ware of the current world, sold out or not.
std::vector<Ware> ListWares();

}  // namespace ham

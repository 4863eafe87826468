#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"

namespace ham {

class Node;

/// Hidden objects that wait for another life, filed under their names: the template's name and
/// "(Clone)". An object must keep that name while it is out.
class ParkingLot {
public:
    /// The longest-parked copy of that template, still hidden; null when there is none.
    Node* Take(const std::string& templateName);
    /// Whether Take was ever asked for this object's kind.
    bool Knows(const Node& node) const;
    /// Hides the object and ends all work on it. One that is parked already stays parked once.
    void Park(Node* node);

private:
    std::unordered_map<std::string, std::deque<Handle<Node>>> m_parked;
};

}  // namespace ham

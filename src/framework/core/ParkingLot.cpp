/*
 * Keeps a first-in, first-out row of hidden nodes for each name.
 */
#include "framework/core/ParkingLot.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace ham {

Node* ParkingLot::Take(const std::string& templateName) {
    // The lookup creates a missing row, and Knows relies on that.
    std::deque<Handle<Node>>& row = m_parked[templateName + "(Clone)"];
    Node* node = nullptr;
    // Handles that read as null are dropped on the way. The pop also runs after a hit: a row of
    // null, A, B returns A and keeps B.
    for (; !node && !row.empty(); row.pop_front()) node = row.front();
    return node;
}

bool ParkingLot::Knows(const Node& node) const {
    return m_parked.contains(node.Name());
}

void ParkingLot::Park(Node* node) {
    node->SetActive(false);
    node->EndLife();
    std::deque<Handle<Node>>& row = m_parked[node->Name()];
    // A second entry would let Take give the same node to two users.
    if (std::find(row.begin(), row.end(), node) == row.end()) row.emplace_back(node);
}

}  // namespace ham

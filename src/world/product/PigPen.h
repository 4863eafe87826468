#pragma once

#include <memory>
#include <vector>

#include "world/product/PigProxy.h"

namespace ham {

/// The live pigs of a stun station, one for each child of the node that it is given.
class PigPen {
public:
    explicit PigPen(const Node* pigPos);

    /// Sets the pigs of the station's last life going again, and fills the gaps.
    void SetData();
    void Update();
    void FreshSpeed(bool isSpeedUp);

    /// Fills every empty slot.
    void CreatePig();
    bool HasPig() const;
    /// Gives up the pig whose turn it is, standing still; null when the pen is empty.
    std::unique_ptr<PigProxy> Select();

private:
    struct Slot {
        Node* trans;
        std::unique_ptr<PigProxy> pig;

        bool IsTaken() const { return pig != nullptr; }
    };

    /// In the order in which they are caught from.
    std::vector<Slot> m_slots;
};

}  // namespace ham

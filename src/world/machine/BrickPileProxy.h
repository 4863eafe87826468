#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ham {

/// A stack of goods, on a station's pallet or a forklift's forks: the nodes tagged "Brick" below
/// its own, from the bottom up.
class BrickPileProxy : public Component {
public:
    /// Goods beyond the top of the stack are not shown.
    void ShowBrick(int count);

private:
    std::vector<Node*> m_brickList;
};

}  // namespace ham

#include "world/machine/BrickPileProxy.h"

#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(BrickPileProxy);

void BrickPileProxy::ShowBrick(int count) {
    // Not in OnCreate: a station's pile is filled before the station is first shown.
    if (m_brickList.empty()) m_brickList = GetNode()->FindTagged("Brick");
    for (int i = 0; i < std::ssize(m_brickList); ++i) m_brickList[i]->SetActive(i < count);
}

}  // namespace ham

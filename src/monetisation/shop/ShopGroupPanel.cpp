/*
 * Finds or copies the node for the next entry and hides the surplus.
 */
#include "monetisation/shop/ShopGroupPanel.h"

#include "engine/scene/Scene.h"

namespace ham {

Node* ShopGroupPanel::NextEntry() {
    // Views take the children in order, so with 2 views built the next is child 2.
    if (Node* prepared = m_plane->Child(static_cast<int>(m_viewList.size()))) return prepared;
    const Node* first = m_plane->Child(0);
    return first ? Scene::Instance().Instantiate(*first, m_plane) : Bind("plane/item");
}

void ShopGroupPanel::ShowFirst(size_t count) {
    size_t index = 0;
    for (Node* entry : m_plane->Children()) entry->SetActive(index++ < count);
}

}  // namespace ham

/*
 * Queues a running element for UiSystem's next layout step, with m_awaitsLayout barring
 * duplicates.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/UiSystem.h"

namespace ham {

void UiElement::RequestLayout() {
    if (!IsRunning() || m_awaitsLayout) return;
    m_awaitsLayout = true;
    UiSystem::Instance().m_awaitingLayout.emplace_back(this);
}

}  // namespace ham

#include "world/scene/AnimationEvent.h"

#include "engine/scene/Node.h"
#include "framework/core/Send.h"

namespace ham {

HAM_COMPONENT(AnimationEvent);

void AnimationEvent::OnClipEvent(std::string_view name) {
    if (name == "OnHookDownOver") {
        OnHookDownOver();
    } else {
        Log::Error("{} has no clip event {}", GetNode()->FullPath(), name);
    }
}

void AnimationEvent::OnHookDownOver() {
    Send::SendMsg(SendType::OnHookDownOver, GetNode(), m_hookType);
}

}  // namespace ham

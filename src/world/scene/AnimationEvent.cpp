/*
 * Matches a clip event by its exact name and sends the corresponding bus message; an unknown name
 * is logged with the node's path.
 */
#include "world/scene/AnimationEvent.h"

#include "engine/scene/Node.h"
#include "framework/core/Send.h"
#include "world/logistics/PathMoveProxy.h"

namespace ham {

HAM_COMPONENT(AnimationEvent);

void AnimationEvent::OnClipEvent(std::string_view name) {
    if (name == "OnHookDownOver") {
        OnHookDownOver();
    } else if (name == "OnSkinDownFinish") {
        OnSkinDownFinish();
    } else {
        Log::Error("{} has no clip event {}", GetNode()->FullPath(), name);
    }
}

void AnimationEvent::OnHookDownOver() {
    Send::SendMsg(SendType::OnHookDownOver, GetNode(), m_hookType);
}

void AnimationEvent::OnSkinDownFinish() {
    // The mover is looked up above this node, so the message says whose path to refresh.
    Send::SendMsg(SendType::FreshMovePath, GetNode()->GetAbove<PathMoveProxy>());
}

}  // namespace ham

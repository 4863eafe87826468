/*
 * Remembers where a press began and reports a tap if the release is under 10 pixels away.
 */
#include "world/scene/ClickProxy.h"

#include "engine/core/Input.h"

namespace ham {
namespace {

constexpr float kTapTravelPixels = 10;

}  // namespace

HAM_COMPONENT(ClickProxy);

void ClickProxy::OnPress() {
    m_clickPos = Input::Instance().PointerPosition();
    OnMouseDownAsButtonEvent.Emit();
}

void ClickProxy::OnRelease() {
    const float travel = glm::distance(Input::Instance().PointerPosition(), m_clickPos);
    // Only the end points count, so a drag that returns is still a tap.
    if (travel < kTapTravelPixels) OnMouseUpAsButtonEvent.Emit();
}

}  // namespace ham

/*
 * Copies the main camera's rotation onto the node in each late update, if there is a camera.
 */
#include "world/camera/LookCamera.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(LookCamera);

void LookCamera::OnLateUpdate() {
    if (const Camera* camera = Camera::Main()) {
        GetNode()->SetRotation(camera->GetNode()->Rotation());
    }
}

}  // namespace ham

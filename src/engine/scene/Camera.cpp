/*
 * Remembers the camera enabled last and converts between world space, clip space and pixels, using
 * its node's placement and the current screen size.
 */
#include "engine/scene/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace ham {
namespace {

struct MainCamera : Singleton<MainCamera> {
    Handle<Camera> camera;
};

}  // namespace

HAM_COMPONENT(Camera);

Camera* Camera::Main() {
    return MainCamera::Instance().camera;
}

void Camera::Read(const Value& settings) {
    settings.Read("fov", m_fieldOfView);
    settings.Read("near", m_near);
    settings.Read("far", m_far);
}

void Camera::OnEnable() {
    MainCamera::Instance().camera = this;
}

Mat4 Camera::View() const {
    // The inverse of a rigid placement: undo * (p - position). The node's scale plays no part.
    const Quat undo = glm::conjugate(GetNode()->Rotation());
    return Placement(undo * -GetNode()->Position(), undo, Vec3{1});
}

Mat4 Camera::Projection() const {
    const Vec2 size = Screen::Instance().size;
    return glm::perspectiveLH_NO(glm::radians(m_fieldOfView), size.x / size.y, m_near, m_far);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec2 size = Screen::Instance().size;
    // Both axes are divided by the height because the field of view is vertical. On a 1920 by 1080
    // screen the right edge gives 1.78 times the top edge's slope.
    const Vec2 slope = (pixel * 2.0f - size) / size.y * std::tan(glm::radians(m_fieldOfView) / 2);
    return {GetNode()->Position(), GetNode()->Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = Projection() * (View() * Vec4(point, 1));
    // Meaningful for points in front of the camera, where w is positive.
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Instance().size;
}

}  // namespace ham

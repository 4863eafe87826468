/*
 * Places a canvas in the 3D scene as the main camera sees it, and ranks it by its distance from
 * that camera.
 */
#include "engine/ui/WorldCanvas.h"

#include <limits>

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(WorldCanvas);

void WorldCanvas::Read(const Value& settings) {
    settings.Read("unit", m_unit);
    settings.Read("faceCamera", m_facesCamera);
}

std::pair<int, float> WorldCanvas::Rank() const {
    const Camera* camera = Camera::Main();
    const Vec3 eye = camera ? camera->GetNode()->Position() : Vec3(0);
    // The lowest int puts it behind higher ranks; the negated distance then sorts a canvas 10 away
    // (-10) before one 4 away (-4).
    return {std::numeric_limits<int>::min(), -glm::distance(eye, GetNode()->Position())};
}

std::optional<UiPlacement> WorldCanvas::Place() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;

    const Node& node = *GetNode();
    const Quat rotation = (m_facesCamera ? *camera->GetNode() : node).Rotation();
    const Mat4 projection = camera->Projection();
    const Mat4 toClip = projection * camera->View() *
                        Placement(node.Position(), rotation, node.WorldScale() * m_unit);
    const float depth = toClip[3].w;
    // Nothing is placed when its origin lies nearer than the near plane, which also keeps such
    // small depths from the division below.
    if (depth < camera->NearPlane()) return std::nullopt;

    const float pixelsPerWorldUnit = projection[1].y / depth * Screen::Instance().size.y / 2;
    return UiPlacement{.toClip = toClip,
                       .canvasDensity = pixelsPerWorldUnit * m_unit,
                       .scale = std::abs(node.WorldScale().y)};
}

}  // namespace ham

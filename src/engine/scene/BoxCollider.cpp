/*
 * Finds the collider box under a screen position and turns pointer presses and releases into hook
 * calls on its node's components. ColliderPicker::Update calls Pick at both ends of a press, and
 * Pick ranks what Intersect reports along one camera ray. The box that took the press stays in
 * m_pressed until the release.
 */
#include "engine/scene/BoxCollider.h"

#include <algorithm>
#include <limits>

#include "engine/core/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiEvents.h"

namespace ham {

HAM_COMPONENT(BoxCollider);

void BoxCollider::Read(const Value& settings) {
    settings.Read("center", m_center);
    settings.Read("size", m_size);
    settings.Read("priority", m_priority);
}

Vec3 BoxCollider::WorldCenter() const {
    return GetNode()->ToWorld(m_center);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Vec3 origin = GetNode()->ToLocal(ray.origin) - m_center;
    // Mapping two points and subtracting leaves the direction unnormalised, so distances stay in
    // the ray's own units and compare between nodes of different scale.
    const Vec3 direction = GetNode()->ToLocal(ray.origin + ray.direction) - m_center - origin;
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = m_size[axis] / 2;
        // A ray parallel to this pair of faces would divide by zero below, so it only has to start
        // between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float a = (-half - origin[axis]) / direction[axis];
        const float b = (half - origin[axis]) / direction[axis];
        // With half 0.5, origin -3 and direction 1 the slab spans 2.5 to 3.5. Starting enter at 0
        // makes a ray from inside return 0 and rejects boxes behind it.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

BoxCollider* BoxCollider::Pick(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;

    const Ray ray = camera->ScreenToRay(pixel);
    BoxCollider* best = nullptr;
    std::pair<int, float> bestRank;
    Scene::Instance().Root()->Visit([&](Node& node) {
        if (!node.IsActiveInScene()) return;
        for (const auto& component : node.Components()) {
            auto* box = dynamic_cast<BoxCollider*>(component.get());
            const auto distance = box && box->IsRunning() ? box->Intersect(ray) : std::nullopt;
            if (!distance) continue;
            // Distance is negated so that nearer ranks higher: {1, -9} beats {0, -2}. On a tie the
            // box visited first stays.
            const std::pair rank{box->m_priority, -*distance};
            if (best && rank <= bestRank) continue;
            best = box;
            bestRank = rank;
        }
    });
    return best;
}

void ColliderPicker::Update() {
    const auto tell = [](const Node& node, void (Component::*hook)()) {
        // The size is read again each pass, so a hook may add components to the node.
        for (size_t i = 0; i < node.Components().size(); ++i) (*node.Components()[i].*hook)();
    };

    const Input& input = Input::Instance();
    if (input.PointerPressed()) {
        const Vec2 pixel = input.PointerPosition();
        const bool refused = UiEvents::IsPointerOverUi() || PressGuard::Instance().Refuses(pixel);
        // A refused press clears m_pressed, so its release tells nobody.
        m_pressed = refused ? nullptr : BoxCollider::Pick(pixel);
        if (m_pressed) tell(*m_pressed->GetNode(), &Component::OnPress);
    } else if (input.PointerReleased()) {
        const BoxCollider* pressed = std::exchange(m_pressed, nullptr);
        if (!pressed || input.PointerCancelled()) return;
        const BoxCollider* under = BoxCollider::Pick(input.PointerPosition());
        if (under == pressed) tell(*pressed->GetNode(), &Component::OnRelease);
    }
}

}  // namespace ham

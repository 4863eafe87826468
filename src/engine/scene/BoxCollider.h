#pragma once

#include <optional>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace ham {

/// The box in which a node can be pressed. Of the boxes under the pointer the highest priority
/// wins, then the nearest, so a machine can be tapped inside its building's box.
class BoxCollider : public Component {
public:
    /// The box that a press at this pixel would reach, the interface aside.
    static BoxCollider* Pick(Vec2 pixel);

    Vec3 WorldCenter() const;
    /// How far along the ray it is entered.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void Read(const Value& settings) override;

    Vec3 m_center{0};
    Vec3 m_size{1};
    int m_priority = 0;
};

/// Tells the components of a collider's node about presses and releases.
class ColliderPicker : public Singleton<ColliderPicker> {
public:
    void Update();

private:
    Handle<BoxCollider> m_pressed;
};

}  // namespace ham

#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// A perspective view along its node's z axis, filling the screen.
class Camera : public Component {
public:
    /// The camera that was enabled last; null when there is none.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearPlane() const { return m_near; }
    float FarPlane() const { return m_far; }

    Mat4 View() const;
    /// To clip space with depth from -1 to 1.
    Mat4 Projection() const;

    Ray ScreenToRay(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;

private:
    void Read(const Value& settings) override;
    void OnEnable() override;

    float m_fieldOfView = 32;
    float m_near = 1;
    float m_far = 250;
};

}  // namespace ham

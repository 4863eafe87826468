#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"

namespace ham {

/// Throws small meshes in a burst, a steady stream, or both. They fly in world space, and swell in
/// and shrink away instead of fading. Hiding the node removes them.
class Particles : public Drawable {
public:
    /// These three take in the emitters on the nodes below, so that several make one effect.
    void Play();
    /// What is in the air lives on.
    void Stop();
    /// Whether it still emits, or anything is in the air.
    bool IsPlaying() const;

    void AddTo(DrawList& list) const override;

private:
    struct Style;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float size;
        float life;
        float age;
        Color color;
    };

    void Read(const Value& settings) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Begin();
    void Move(float seconds);
    void Emit(float seconds);
    Particle Launch() const;

    std::shared_ptr<const Style> m_style;
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_elapsed = 0;
    /// Particles due but not yet thrown. A burst waits for the step, when the node is in place.
    float m_owed = 0;
};

}  // namespace ham

/*
 * Reads the scene's light from settings; two angles turn the forward vector into its direction,
 * which stays as it was without them.
 */
#include "engine/render/Sunlight.h"

namespace ham {

HAM_COMPONENT(Sunlight);

void Sunlight::Read(const Value& settings) {
    if (const Value& angles = settings["angles"]) {
        m_light.direction = FromEuler({angles.As<Vec2>(), 0}) * kForward;
    }
    settings.Read("sun", m_light.sun);
    settings.Read("sky", m_light.sky);
    settings.Read("ground", m_light.ground);
    settings.Read("background", m_light.background);
}

}  // namespace ham

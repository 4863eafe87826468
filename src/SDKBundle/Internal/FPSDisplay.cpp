/*
 * Counts frames and real time, and writes their average to the label once per update interval.
 */
#include "SDKBundle/Internal/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace ham {

HAM_COMPONENT(FPSDisplay);

void FPSDisplay::Read(const Value& settings) {
    settings.Read("updateInterval", m_updateInterval);
}

void FPSDisplay::OnUpdate() {
    ++m_intervalFrameCount;
    m_elapsedIntervalTime += Time::RealDelta();
    if (m_elapsedIntervalTime < m_updateInterval) return;

    // Both counters restart even without a Label. For example, 30 frames in 0.5 s give "FPS: 60.00
    // (16.67 ms)".
    const auto frames = static_cast<float>(std::exchange(m_intervalFrameCount, 0));
    const float seconds = std::exchange(m_elapsedIntervalTime, 0.0f);
    if (Label* label = GetNode()->Get<Label>()) {
        label->SetText(fmt::format("FPS: {} ({} ms)", NumberText(frames / seconds, ".00"),
                                   NumberText(seconds * 1000 / frames, ".00")));
    }
}

}  // namespace ham

#pragma once

#include <optional>

#include "engine/ui/UiElement.h"

namespace ham {

/// The interface's particle effect: copies of a sprite that leap from its node's pivot and fall.
/// Their places follow from the time alone, so it costs nothing until it is drawn.
class SpriteBurst : public UiElement {
public:
    /// Starts it afresh.
    void Play();
    bool IsPlaying() const { return Progress() < 1; }

private:
    void Read(const Value& settings) override;
    void OnEnable() override;
    void OnDisable() override { m_startedAt.reset(); }
    void Paint(UiPainter& painter, const Box& box) override;
    float Progress() const;

    ImageLook m_look;
    int m_count = 9;
    float m_size = 44;
    float m_radius = 130;
    float m_seconds = 0.6f;
    bool m_playsWhenShown = false;
    /// In real time.
    std::optional<double> m_startedAt;
    /// Each burst is turned a little from the last.
    float m_turn = 0;
};

}  // namespace ham

/*
 * Draws a burst of sprites whose places are computed from the time since Play, with no state for
 * each copy. Progress runs from 0 past 1 and counts as finished when nothing was started, so Paint
 * needs no other check.
 */
#include "engine/ui/SpriteBurst.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/UiSettings.h"

namespace ham {
namespace {

/// Steps of the golden angle spread any number of copies evenly.
constexpr float kGoldenAngle = 2.39996f;
/// Shares of the radius.
constexpr float kLeap = 1.2f;
constexpr float kFall = 1.5f;
/// The last share of the time, in which the copies fade.
constexpr float kFadeShare = 0.35f;
constexpr int kMostCopies = 256;

}  // namespace

HAM_COMPONENT(SpriteBurst);

void SpriteBurst::Read(const Value& settings) {
    m_look.sprite = ReadSprite(settings["sprite"]);
    settings.Read("count", m_count);
    if (m_count > kMostCopies) settings.Fail("too many copies");
    settings.Read("size", m_size);
    settings.Read("radius", m_radius);
    settings.Read("seconds", m_seconds);
    settings.Read("play", m_playsWhenShown);
}

void SpriteBurst::OnEnable() {
    if (m_playsWhenShown) Play();
}

void SpriteBurst::Play() {
    m_startedAt = Time::RealNow();
    // One radian further each time, wrapped to keep the angle small.
    m_turn = std::fmod(m_turn + 1, 2 * std::numbers::pi_v<float>);
}

float SpriteBurst::Progress() const {
    return m_startedAt ? float(Time::RealNow() - *m_startedAt) / m_seconds : 1;
}

void SpriteBurst::Paint(UiPainter& painter, const Box& /*box*/) {
    if (!IsPlaying()) return;
    const float t = Progress();
    // Opaque until t = 0.65, then fading evenly to nothing at 1.
    const Color color = kWhite.WithAlpha(std::min((1 - t) / kFadeShare, 1.0f));
    for (int i = 0; i < m_count; ++i) {
        const float angle = m_turn + float(i) * kGoldenAngle;
        // The square root spreads the copies evenly over the disc's area, and t * (2 - t) slows
        // them as they near their full reach.
        const float reach = std::sqrt(float(i + 1) / float(m_count)) * t * (2 - t);
        const Vec2 out = Vec2(std::cos(angle), std::sin(angle)) * reach;
        // The shared leap peaks at t = 0.4 with 0.24 of the radius and ends 0.3 below the start.
        const Vec2 at = (out + Vec2(0, (kLeap - kFall * t) * t)) * m_radius;
        painter.PaintImage(Box{at, at}.Grown(m_size / 2), m_look, color);
    }
}

}  // namespace ham

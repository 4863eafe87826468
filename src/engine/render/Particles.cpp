/*
 * Simulates particles on the CPU and adds them to the draw list as small tinted meshes. Settings
 * are read into a Style that is not changed afterwards. Begin notes how many particles are owed,
 * and each animation step moves the living ones, then pays off what is owed. Size and spin are not
 * stored per step but worked out from age when drawing.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeBaker.h"
#include "engine/scene/Node.h"

namespace ham {
namespace {

constexpr std::size_t kMostParticles = 400;
/// The shares of its life in which a particle swells in, and shrinks away.
constexpr float kSwellShare = 0.12f;
constexpr float kShrinkShare = 0.4f;

std::shared_ptr<const Model> PuffModel() {
    struct Puff : Singleton<Puff> {
        Value shapes = Value::Parse("[{sphere: 0.5, sides: 6, shadow: false, glow: 0.4}]", "puff");
    };
    return BakeShapes(Puff::Instance().shapes);
}

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

/// A direction at most `degrees` away from z.
Vec3 WithinCone(float degrees) {
    // An even choice of z, not of the angle, spreads directions evenly over the cap instead of
    // crowding them at its middle. With 180 degrees z runs from -1 to 1, the whole sphere, which
    // Launch uses for spin axes.
    const float z = Random::Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = glm::radians(Random::Range(0.0f, 360.0f));
    // Rounding could take the difference just below 0, and the root would be NaN.
    const float reach = std::sqrt(std::max(1 - z * z, 0.0f));
    return {std::cos(around) * reach, std::sin(around) * reach, z};
}

}  // namespace

HAM_COMPONENT(Particles);

struct Particles::Style {
    explicit Style(const Value& settings) {
        model = settings["Shapes"] ? BakeShapes(settings["Shapes"]) : PuffModel();
        const Value& color = settings["color"];
        // A single colour becomes a list of one, so Launch can pick by index either way.
        colors = color.IsList() && !color.Items().empty()
                     ? color.As<std::vector<Color>>()
                     : std::vector{settings.Get("color", kWhite)};
        aim = LookRotation(settings.Get("direction", kUp));
        settings.Read("autoplay", autoplay);
        settings.Read("burst", burst);
        settings.Read("rate", rate);
        settings.Read("duration", duration);
        settings.Read("area", area);
        settings.Read("spread", spread);
        settings.Read("speed", speed);
        settings.Read("life", life);
        settings.Read("size", size);
        settings.Read("grow", grow);
        settings.Read("gravity", gravity);
        settings.Read("drag", drag);
        settings.Read("spin", spin);
    }

    std::shared_ptr<const Model> model;
    std::vector<Color> colors;
    Quat aim;
    bool autoplay = true;
    float burst = 0;
    float rate = 0;
    /// Of the stream; 0 is for ever.
    float duration = 0;
    Vec3 area{0};
    float spread = 20;
    Vec2 speed{1};
    Vec2 life{1};
    Vec2 size{0.3f};
    float grow = 1;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
};

void Particles::Read(const Value& settings) {
    m_style = settings.Shared<Style>([&] { return Style{settings}; });
}

void Particles::Play() {
    GetNode()->Visit([](Node& node) {
        if (auto* emitter = node.Get<Particles>()) emitter->Begin();
    });
}

void Particles::Stop() {
    GetNode()->Visit([](Node& node) {
        if (auto* emitter = node.Get<Particles>()) emitter->m_emitting = false;
    });
}

bool Particles::IsPlaying() const {
    bool playing = false;
    GetNode()->Visit([&](Node& node) {
        const auto* emitter = node.Get<Particles>();
        playing |= emitter && (emitter->m_emitting || !emitter->m_particles.empty());
    });
    return playing;
}

void Particles::OnEnable() {
    Drawable::OnEnable();
    if (m_style && m_style->autoplay) Begin();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

void Particles::OnAnimate() {
    // Moving comes first, so a new particle is not carried through time before its launch. It has
    // age 0 in this step, which AddTo draws at no size, so it first shows in the next.
    if (!m_particles.empty()) Move(Time::Delta());
    if (m_emitting) Emit(Time::Delta());
}

void Particles::Begin() {
    if (!m_style || !IsRunning()) return;
    // A restart in mid-stream keeps the fraction already owed: 0.7 with a burst of 10 gives 10.7.
    // Playing twice before a step does not double the burst, because whole particles are dropped
    // here.
    m_owed = m_style->burst + (m_emitting ? glm::fract(m_owed) : 0);
    m_emitting = true;
    m_elapsed = 0;
}

void Particles::Move(float seconds) {
    // Exponential decay makes drag independent of step length: with a drag of 1, one step of 0.5 s
    // keeps 0.61 of the speed, and so do two of 0.25 s.
    const float kept = std::exp(-m_style->drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - kUp * (m_style->gravity * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
}

void Particles::Emit(float seconds) {
    const Style& style = *m_style;
    // Cuts the last step to the time left, so a long frame does not stretch the stream.
    if (style.duration > 0) seconds = std::min(seconds, style.duration - m_elapsed);
    m_elapsed += seconds;
    m_owed += style.rate * seconds;
    for (; m_owed >= 1 && m_particles.size() < kMostParticles; --m_owed) {
        m_particles.push_back(Launch());
    }
    // At a rate of 30, a step of 0.05 s owes 1.5: one is thrown and 0.5 waits. Whole particles
    // left over at the cap are dropped, or they would burst out once there was room.
    m_owed = glm::fract(m_owed);
    // With no rate the emitter stops after its first step, having thrown just the burst.
    m_emitting = style.rate > 0 && (style.duration <= 0 || m_elapsed < style.duration);
}

Particles::Particle Particles::Launch() const {
    const Style& style = *m_style;
    const Node& node = *GetNode();
    const Vec2 half{-0.5f, 0.5f};
    const float scale = node.WorldScale().y;
    // Read from the right: a direction near z, turned to the style's direction, then by the node.
    const Vec3 heading = node.Rotation() * style.aim * WithinCone(style.spread);
    return {
        .position = node.ToWorld(Vec3{Within(half), Within(half), Within(half)} * style.area),
        .velocity = heading * (Within(style.speed) * scale),
        .spinAxis = WithinCone(180),
        .size = Within(style.size) * scale,
        .life = Within(style.life),
        .age = 0,
        .color = style.colors[std::size_t(Random::Range(0, int(style.colors.size())))],
    };
}

void Particles::AddTo(DrawList& list) const {
    for (const Particle& particle : m_particles) {
        const float lived = particle.age / particle.life;
        // Full size lasts from 0.12 to 0.6 of the life. At 0.06 it is half swollen, and at 0.8
        // half shrunk, as 0.2 / 0.4.
        const float presence = std::min({lived / kSwellShare, (1 - lived) / kShrinkShare, 1.0f});
        // Put this way round to skip NaN as well, which a life of 0 gives as 0 / 0.
        if (!(presence > 0)) continue;
        const float size = particle.size * glm::mix(1.0f, m_style->grow, lived) * presence;
        // Adding the life shifts the angle, so particles thrown together with different lives do
        // not turn in step.
        const float angle = glm::radians(m_style->spin * (particle.age + particle.life));
        const Mat4 placement =
            Placement(particle.position, glm::angleAxis(angle, particle.spinAxis), Vec3{size});
        for (const auto& mesh : *m_style->model) {
            list.meshes.push_back({mesh.get(), placement, particle.color});
        }
    }
}

}  // namespace ham

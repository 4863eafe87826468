/*
 * Steps a state machine of clips and writes the sampled pose to the bound nodes. OnAnimate follows
 * at most one transition, advances the clip's time, firing events on the way, and then poses.
 * m_state, m_at and m_nextEvent say where playback stands, and Enter resets them together.
 * m_targets runs parallel to the set's channels, so one index serves both.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace ham {
namespace {

using Property = AnimationSet::Property;

/// Spreads the phases of look-alikes evenly, without drawing on the game's randomness.
struct Stagger : Singleton<Stagger> {
    // From 0 the phases run 0.618, 0.236, 0.854, 0.472, so that neighbours land far apart.
    float Next() { return phase = glm::fract(phase + 0.618034f); }
    float phase = 0;
};

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

HAM_COMPONENT(Animator);

void Animator::Read(const Value& settings) {
    m_set = settings.Shared<AnimationSet>([&] { return AnimationSet{settings}; });
    settings.Read("speed", m_speed);
    // Each pass of a clip is played out, so a frame must not hold millions of them.
    constexpr float kFastest = 100;
    if (m_speed < 0 || m_speed > kFastest) settings.Fail("expected a speed from 0 to 100");
    settings.Read("blend", m_blendTime);
    settings.Read("stagger", m_staggered);
}

void Animator::OnCreate() {
    for (const AnimationSet::Channel& channel : m_set->channels) {
        // Added even when the node turns out to be missing, to keep the indices in step; Pose
        // skips such an entry.
        Target& target = m_targets.emplace_back();
        target.node = channel.path == "." ? GetNode() : GetNode()->Find(channel.path);
        target.shown = channel.Neutral();
        if (!target.node) {
            Log::Error("The animator of {} has no child {}", GetNode()->FullPath(), channel.path);
            continue;
        }
        const bool scales = channel.property == Property::Scale;
        target.rest = scales ? target.node->LocalScale() : target.node->LocalPosition();
        target.restRotation = target.node->LocalRotation();
    }
}

void Animator::OnEnable() {
    // Only a clip that still stands at its start is shifted; one held by disabling goes on where
    // it was.
    if (m_staggered && State().loops && m_at == 0) m_at = Stagger::Instance().Next();
    Pose();
}

void Animator::OnDisable() {
    if (GetNode()->IsActiveInScene()) return;
    m_bools.clear();
    m_triggers.clear();
    Restart();
}

void Animator::SetTrigger(std::string_view name) {
    if (!Contains(m_triggers, name)) m_triggers.emplace_back(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    // A name is listed at most once and false is its absence, so a parameter that was never set
    // reads as false.
    std::erase(m_bools, name);
    if (value) m_bools.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const {
    return Contains(m_bools, name);
}

bool Animator::Play(std::string_view state) {
    for (size_t i = 0; i < m_set->states.size(); ++i) {
        if (m_set->states[i].name != state) continue;
        Enter(i, false);
        Pose();
        return true;
    }
    return false;
}

void Animator::Enter(size_t state, bool blend) {
    m_state = state;
    m_at = 0;
    m_nextEvent = 0;
    m_settled = false;
    m_blendLeft = blend ? m_blendTime : 0;
    // Taken from what is shown, not from the old clip, so that a blend cut short by another state
    // goes on without a jump.
    for (Target& target : m_targets) target.blendFrom = target.shown;
}

void Animator::OnAnimate() {
    // Comes before the settled check, since a transition must be able to leave a finished clip.
    FollowTransitions();
    if (m_settled) return;
    m_blendLeft = std::max(m_blendLeft - Time::Delta(), 0.0f);
    Advance(Time::Delta() * m_speed);
    Pose();
    m_settled = m_at == 1 && m_blendLeft == 0;
}

void Animator::FollowTransitions() {
    for (const AnimationSet::Transition& transition : State().transitions) {
        // A trigger replays the present state; a boolean that stays set does not.
        const bool triggered = transition.whenSet && Contains(m_triggers, transition.parameter);
        if (triggered ||
            (transition.target != m_state && GetBool(transition.parameter) == transition.whenSet)) {
            Enter(transition.target, true);
            break;
        }
    }
    m_triggers.clear();
}

// Goes from event to event, so that a long frame misses none, and a listener that restarts or
// hides the animator is obeyed at once.
void Animator::Advance(float seconds) {
    while (IsRunning()) {
        const AnimationSet::State& state = State();
        const bool hasEvent = m_nextEvent < state.events.size();
        const float stop = hasEvent ? state.events[m_nextEvent].at : 1;
        // With length 2, m_at 0.25 and an event at 0.5, this is 0.5 s; a step of 0.6 s fires the
        // event and carries 0.1 s on, to m_at 0.55.
        const float needed = (stop - m_at) * state.length;
        if (seconds < needed) {
            m_at += seconds / state.length;
            return;
        }
        // A staggered start may lie past an event. The time needed is then negative: the event
        // still fires, but costs nothing and does not move the clip back.
        seconds -= std::max(needed, 0.0f);
        m_at = std::max(m_at, stop);

        if (hasEvent) {
            // Counted up before the listeners run, so that a restart by one of them is not
            // overwritten.
            const std::string& name = state.events[m_nextEvent++].name;
            const Node& node = *GetNode();
            for (size_t i = 0; i < node.Components().size(); ++i) {
                node.Components()[i]->OnClipEvent(name);
            }
        } else if (state.loops) {
            m_at = 0;
            m_nextEvent = 0;
        } else if (state.next) {
            Enter(*state.next, true);
        } else {
            return;
        }
    }
}

void Animator::Pose() {
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& target = m_targets[i];
        Vec3 value = m_set->Sample(State(), i, m_at);
        // With 0.025 s left of 0.1, a quarter of the old pose remains. Turns are mixed as Euler
        // angles.
        if (m_blendLeft > 0) value = glm::mix(value, target.blendFrom, m_blendLeft / m_blendTime);
        // A value that stands still is not written again, so a place that other code gives the
        // node lasts until the value changes.
        if (value == target.shown || !target.node) continue;

        target.shown = value;
        switch (m_set->channels[i].property) {
            case Property::Move: target.node->SetLocalPosition(target.rest + value); break;
            case Property::Scale: target.node->SetLocalScale(target.rest * value); break;
            case Property::Turn:
                target.node->SetLocalRotation(target.restRotation * FromEuler(value));
                break;
        }
    }
}

}  // namespace ham

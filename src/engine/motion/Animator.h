#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/AnimationSet.h"
#include "engine/scene/Component.h"

namespace ham {

/// Plays clips on its node and the nodes below, relative to their pose in the template. Disabling
/// it holds the pose; hiding the node returns it to its initial state with no parameter set.
class Animator : public Component {
public:
    /// A trigger holds for the animator's next step only.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// Goes to the first frame of the initial state.
    void Restart() { Play(m_set->states.front().name); }
    /// Goes to the first frame of that state; false when there is none.
    bool Play(std::string_view state);
    const std::string& StateName() const { return State().name; }
    /// In seconds at speed 1.
    float StateLength() const { return State().length; }

private:
    /// A channel bound to this copy's node.
    struct Target {
        Node* node = nullptr;
        Vec3 rest{0};
        Quat restRotation = kNoRotation;
        Vec3 shown{0};
        Vec3 blendFrom{0};
    };

    void Read(const Value& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    const AnimationSet::State& State() const { return m_set->states[m_state]; }
    void Enter(size_t state, bool blend);
    void FollowTransitions();
    void Advance(float seconds);
    void Pose();

    std::shared_ptr<const AnimationSet> m_set = std::make_shared<AnimationSet>();
    std::vector<Target> m_targets;
    std::vector<std::string> m_bools;
    std::vector<std::string> m_triggers;

    float m_speed = 1;
    float m_blendTime = 0.1f;
    bool m_staggered = false;

    size_t m_state = 0;
    float m_at = 0;  ///< the share of the clip that has played
    size_t m_nextEvent = 0;
    float m_blendLeft = 0;
    /// The pose can no longer change in this state.
    bool m_settled = false;
};

}  // namespace ham

#pragma once

#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Value.h"

namespace ham {

/// The states of an animator with their clips, as a template describes them. Shared by all copies.
struct AnimationSet {
    enum class Property { Move, Turn, Scale };

    /// One property of one node, which some state animates.
    struct Channel {
        std::string path;
        Property property = Property::Move;

        /// The value that leaves the node at rest.
        Vec3 Neutral() const { return Vec3{property == Property::Scale ? 1.0f : 0.0f}; }
        bool operator==(const Channel&) const = default;
    };

    struct Key {
        float at = 0;  ///< as a share of the clip's length, like all times within a clip
        Vec3 value{0};
    };

    struct Event {
        float at = 0;
        std::string name;
    };

    struct Transition {
        std::string parameter;
        bool whenSet = true;
        size_t target = 0;
    };

    struct State {
        std::string name;
        float length = 1;
        bool loops = false;
        Ease ease = Ease::InOutSine;
        /// By channel; empty for those that the state leaves at rest.
        std::vector<std::vector<Key>> tracks;
        std::vector<Event> events;
        std::vector<Transition> transitions;
        /// The state that follows when the clip ends; with none, the last pose is held.
        std::optional<size_t> next;
    };

    /// One state, in which nothing moves.
    AnimationSet() : states(1) {}
    explicit AnimationSet(const Value& settings);

    Vec3 Sample(const State& state, size_t channel, float at) const;

    std::vector<Channel> channels;
    /// The first is the initial state.
    std::vector<State> states;
};

}  // namespace ham

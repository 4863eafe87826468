/*
 * Reads an animator's settings into states with tracks, events and transitions, and samples a
 * track at a share of its clip. The constructor adds one state for each described entry, in the
 * same order, so an entry's position is also its state's index. All states share one channel list,
 * which grows while the clips are read; a track's index is its channel's index. Sample relies on
 * the tracks being padded to that list at the end.
 */
#include "engine/motion/AnimationSet.h"

#include <algorithm>
#include <array>

namespace ham {
namespace {

using Set = AnimationSet;

constexpr float kShortestClip = 0.01f;

float ReadTime(const Value::Entry& entry) {
    const float at = ParseNumber<float>(entry.key).value_or(-1);
    // Text that is no number has become -1 and falls outside the range; the negated test catches
    // NaN too.
    if (!(at >= 0 && at <= 1)) entry.value.Fail("a time in a clip is a share from 0 to 1");
    return at;
}

std::vector<Set::Key> ReadKeys(const Value& track) {
    std::vector<Set::Key> keys;
    if (track.IsMap()) {
        for (const auto& key : track.Entries())
            keys.push_back({ReadTime(key), key.value.As<Vec3>()});
        std::ranges::stable_sort(keys, {}, &Set::Key::at);
    } else {
        // A list is spread evenly: three keys land at 0, 0.5 and 1. The minimum of 1 puts a lone
        // key at 0 without dividing by zero.
        const float gaps = std::max(static_cast<float>(track.Items().size()) - 1, 1.0f);
        for (const Value& key : track.Items()) {
            keys.push_back({static_cast<float>(keys.size()) / gaps, key.As<Vec3>()});
        }
    }
    return keys;
}

// Looks in the settings and not in the built states, so a clip may name one that comes after it.
size_t FindState(const Value& states, const Value& name) {
    const auto entries = states.Entries();
    const auto found = std::ranges::find(entries, name.Text(), &Value::Entry::key);
    if (found == entries.end()) name.Fail("there is no state '" + name.Text() + "'");
    return static_cast<size_t>(found - entries.begin());
}

void ReadTransitions(const Value& on, const Value& states, Set::State& state) {
    constexpr std::string_view kNot = "not ";
    for (const auto& [condition, target] : on.Entries()) {
        // "not grounded" is stored as "grounded" with false as the wanted value.
        const bool negated = condition.starts_with(kNot);
        state.transitions.push_back(
            {condition.substr(negated ? kNot.size() : 0), !negated, FindState(states, target)});
    }
}

void ReadTracks(const Value& clip, std::vector<Set::Channel>& channels, Set::State& state) {
    constexpr std::array kProperties{std::pair{"move", Set::Property::Move},
                                     std::pair{"turn", Set::Property::Turn},
                                     std::pair{"scale", Set::Property::Scale}};
    for (const auto& [key, property] : kProperties) {
        for (const auto& [path, track] : clip[key].Entries()) {
            const Set::Channel channel{path, property};
            const auto index =
                static_cast<size_t>(std::ranges::find(channels, channel) - channels.begin());
            if (index == channels.size()) channels.push_back(channel);
            state.tracks.resize(channels.size());
            state.tracks[index] = ReadKeys(track);
        }
    }
}

}  // namespace

AnimationSet::AnimationSet(const Value& settings) {
    const Value& described = settings["states"];
    if (described.Entries().empty()) settings.Fail("an animator needs states");

    for (const auto& [name, clip] : described.Entries()) {
        State& state = states.emplace_back();
        state.name = name;
        clip.Read("length", state.length);
        if (state.length < kShortestClip) clip.Fail("the clip is too short");
        clip.Read("loop", state.loops);
        clip.Read("ease", state.ease);
        if (clip["next"]) state.next = FindState(described, clip["next"]);
        ReadTracks(clip, channels, state);
        for (const auto& event : clip["events"].Entries()) {
            state.events.push_back({ReadTime(event), event.value.Text()});
        }
        std::ranges::stable_sort(state.events, {}, &Event::at);
        // The transitions common to all states stand ahead of the state's own in its list.
        ReadTransitions(settings["on"], described, state);
        ReadTransitions(clip["on"], described, state);
    }
    // States read early lack the channels that later clips added; they get empty tracks, for which
    // Sample returns the channel's Neutral.
    for (State& state : states) state.tracks.resize(channels.size());
}

Vec3 AnimationSet::Sample(const State& state, size_t channel, float at) const {
    const std::vector<Key>& keys = state.tracks[channel];
    if (keys.empty()) return channels[channel].Neutral();
    // Finds the first key later than `at`. Past the two end checks, `at` lies from last.at up to
    // but not including next->at, so the division below never meets a zero gap, even when keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    // The ease runs anew between each pair of keys: with keys at 0 and 0.5, an `at` of 0.125 gives
    // 0.25 to be eased.
    return glm::mix(last.value, next->value,
                    Eased(state.ease, (at - last.at) / (next->at - last.at)));
}

}  // namespace ham

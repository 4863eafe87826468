#pragma once

#include <span>
#include <vector>

#include "world/logistics/PathMoveProxy.h"

namespace ham {

class BaseUpgradeData;

/// The peel lanes or the cut lanes of a hall, with the carcasses that queue on them.
class LaneSet {
public:
    static constexpr float kPigOffset = 1.5f;

    /// Each child of `paths` is a lane. The level of `count` says how many are open, and a lane
    /// with `capacity` carcasses counts as full.
    LaneSet(const Node* paths, const BaseUpgradeData* count, size_t capacity);

    bool IsEmpty() const { return m_lanes.empty(); }
    bool IsFull() const;
    /// The one at the machine comes first.
    std::span<PathMoveProxy* const> Queue(int lane) const { return m_lanes[lane].queue; }

    /// At the back of the shortest open lane; of equals, the last.
    void Join(PathMoveProxy* carcass);
    /// Into the first lane, ahead of all at its back that are farther from `machine`.
    void CutIn(PathMoveProxy* carcass, Vec3 machine);
    /// The others keep their places until FreshIndex.
    void Remove(PathMoveProxy* carcass);
    void FreshIndex();
    void Clear();

private:
    struct Lane {
        PathPair paths;
        std::vector<PathMoveProxy*> queue;
    };

    int OpenCount() const;
    void Insert(PathMoveProxy* carcass, int lane, size_t place);

    std::vector<Lane> m_lanes;
    const BaseUpgradeData* m_count;
    size_t m_capacity;
};

}  // namespace ham

/*
 * Keeps a queue of carcasses for each lane, where the position in the vector is the place in line.
 * Join and CutIn choose a lane and a place, and Insert adds the carcass and gives it its path.
 * After Remove or CutIn the stored places are stale until FreshIndex renumbers them.
 */
#include "world/machine/LaneSet.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "world/upgrade/BaseUpgradeData.h"

namespace ham {

LaneSet::LaneSet(const Node* paths, const BaseUpgradeData* count, size_t capacity)
    : m_count(count), m_capacity(capacity) {
    for (const Node* line : paths->Children()) m_lanes.push_back({PathsOf(line), {}});
}

int LaneSet::OpenCount() const {
    return std::clamp(m_count ? m_count->Level() : 0, 0, static_cast<int>(m_lanes.size()));
}

// With no lane open this is true, since all_of holds for an empty range. Join does not ask, so
// callers must.
bool LaneSet::IsFull() const {
    return std::all_of(m_lanes.begin(), m_lanes.begin() + OpenCount(),
                       [this](const Lane& lane) { return lane.queue.size() >= m_capacity; });
}

void LaneSet::Join(PathMoveProxy* carcass) {
    if (IsEmpty()) return;
    int choice = 0;
    for (int lane = 1; lane < OpenCount(); ++lane) {
        // Queues of 2, 1 and 1 choose the third lane.
        if (Queue(lane).size() <= Queue(choice).size()) choice = lane;
    }
    Insert(carcass, choice, Queue(choice).size());
}

void LaneSet::CutIn(PathMoveProxy* carcass, Vec3 machine) {
    if (IsEmpty()) return;
    const auto distance = [machine](const PathMoveProxy* of) {
        return glm::distance(of->GetNode()->Position(), machine);
    };
    // Starts at the back and moves forward past those farther away. With distances 1, 3 and 6, a
    // carcass at 4 gets place 2.
    size_t place = Queue(0).size();
    while (place > 0 && distance(Queue(0)[place - 1]) > distance(carcass)) --place;
    Insert(carcass, 0, place);
    FreshIndex();
}

void LaneSet::Insert(PathMoveProxy* carcass, int lane, size_t place) {
    auto& [paths, queue] = m_lanes[lane];
    if (std::ranges::count(queue, carcass) > 0) return;
    queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(place), carcass);
    carcass->SetPath(lane, paths, kPigOffset, static_cast<int>(place));
}

void LaneSet::Remove(PathMoveProxy* carcass) {
    for (Lane& lane : m_lanes) std::erase(lane.queue, carcass);
}

void LaneSet::FreshIndex() {
    for (const Lane& lane : m_lanes) {
        int index = 0;
        for (PathMoveProxy* carcass : lane.queue) carcass->FreshIndex(index++);
    }
}

void LaneSet::Clear() {
    for (Lane& lane : m_lanes) lane.queue.clear();
}

}  // namespace ham

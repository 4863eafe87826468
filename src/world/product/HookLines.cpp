/*
 * Spreads carcasses over parallel queues: a new one joins the shortest line in use, and a truck is
 * served from the longest, which keeps the lines level. A queue holds its carcasses in order of
 * arrival, and a carcass's place is its index there, so it has to be told again whenever one ahead
 * of it leaves.
 */
#include "world/product/HookLines.h"

#include <algorithm>

#include "engine/motion/Path.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

/// The spacing of a queue.
constexpr float kDiePigOffset = 1;
/// A head that is farther than this from the front would be seen to jump there.
constexpr float kFrontReach = 0.5f;

}  // namespace

HookLines::HookLines(Node* startPath) : m_startPath(Util::AddMissingComponent<Path>(startPath)) {
    for (const Node* line : startPath->Children()) {
        m_lines.push_back({PathsOf(line), {}});
    }
}

Vec3 HookLines::EntryNear(Vec3 point) const {
    return m_startPath->ClosestPoint(point);
}

void HookLines::Hang(PathMoveProxy* carcass, int linesInUse) {
    if (m_lines.empty()) return carcass->ClearData();
    // `linesInUse` must be at least 1, as an empty span has no shortest line; a number beyond the
    // lines there are is cut down. With counts of 2, 1 and 1 the second line wins, as the first of
    // equals, and the carcass gets place 1.
    const auto inUse = std::span{m_lines}.first(std::min<size_t>(linesInUse, m_lines.size()));
    const auto line = std::ranges::min_element(inUse, {}, &Line::Count);
    const int place = line->Count();
    line->queue.push_back(carcass);

    carcass->SetPath(m_startPath, kDiePigOffset, place);
    carcass->SetPath(static_cast<int>(line - inUse.begin()), line->paths, kDiePigOffset, place);
    carcass->FreshState(PathState::Start);
}

PathMoveProxy* HookLines::TakeHead() {
    if (m_lines.empty()) return nullptr;
    Line& line = *std::ranges::max_element(m_lines, {}, &Line::Count);
    // When the longest line is empty, so are all the others.
    if (line.queue.empty()) return nullptr;
    PathMoveProxy* head = line.queue.front();
    const Vec3 front = line.paths.front()->PointAt(0);
    // Refusing here leaves the queue as it was, so the truck can ask again.
    if (glm::distance(head->GetNode()->Position(), front) > kFrontReach) return nullptr;

    line.queue.erase(line.queue.begin());
    for (int place = 0; PathMoveProxy * carcass : line.queue) carcass->FreshIndex(place++);
    head->FreshState(PathState::ToDown);
    return head;
}

void HookLines::ClearData() {
    for (Line& line : m_lines) {
        for (PathMoveProxy* carcass : line.queue) carcass->ClearData();
        line.queue.clear();
    }
}

std::vector<int> HookLines::Counts() const {
    std::vector<int> counts;
    for (const Line& line : m_lines) counts.push_back(line.Count());
    return counts;
}

}  // namespace ham

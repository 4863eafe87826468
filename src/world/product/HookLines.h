#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "world/logistics/PathMoveProxy.h"

namespace ham {

/// The overhead lines on which a stun station's carcasses queue for a truck.
class HookLines {
public:
    /// `startPath` leads from the hook to the lines. Each of its children is a line, whose own
    /// first child leads on to the truck.
    explicit HookLines(Node* startPath);

    /// The point of the start path that is nearest to `point`.
    Vec3 EntryNear(Vec3 point) const;

    /// Queues the carcass on the shortest of the first `linesInUse` lines.
    void Hang(PathMoveProxy* carcass, int linesInUse);
    /// Sends the head of the longest line down to the truck. Null while there is none, or while it
    /// is still on its way to the front.
    PathMoveProxy* TakeHead();
    /// Returns every carcass to the pool.
    void ClearData();

    /// How many hang on each line.
    std::vector<int> Counts() const;

private:
    struct Line {
        PathPair paths;
        /// Head first.
        std::vector<PathMoveProxy*> queue;

        int Count() const { return static_cast<int>(queue.size()); }
    };

    Path* m_startPath;
    std::vector<Line> m_lines;
};

}  // namespace ham

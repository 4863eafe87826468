#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ham {

class Node;
class TrainView;

/// One carriage of a train. A forklift reserves it, loads it and releases it.
class TrainCarriageView {
public:
    TrainCarriageView(TrainView& trainView, Node* itemGO);

    Node* GetNode() const { return m_trans; }
    bool InUse() const { return m_inUse; }
    int CurCount() const { return m_curCount; }
    bool IsFull() const { return m_curCount >= std::ssize(m_baseOutPutList); }

    void Reserve() { m_inUse = true; }
    /// The goods hop in from the point `from`. Those beyond its slots are counted but not shown.
    void Load(int typeID, int count, Vec3 from);
    /// The train may leave as soon as this is called.
    void Release();
    /// Drops the goods and any reservation.
    void Empty();

private:
    TrainView* m_trainView;
    Node* m_trans;
    /// The load slots, and the goods that lie in them.
    std::vector<Node*> m_baseOutPutList;
    std::vector<Node*> m_addOutPutList;
    bool m_inUse = false;
    int m_curCount = 0;
};

}  // namespace ham

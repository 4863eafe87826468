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
    bool LooksFull() const { return m_addOutPutList.size() >= m_baseOutPutList.size(); }

    void Reserve() { m_inUse = true; }
    /// Counts the goods, and has the train show as many as there are slots left for.
    void Load(int typeID, int count, Vec3 from);
    /// A good hops into its next slot from the point `from`, and lands after `seconds`.
    void Stow(int typeID, Vec3 from, float seconds);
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

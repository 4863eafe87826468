#pragma once

namespace ham {

class Node;
class StationView;

/// Takes from the pool one finished good of a kind, from 1 up: station i makes kind i + 1.
Node* TakeGoods(int typeID, Node* parent);

/// One item on a station's conveyor. It enters as meat, and the press turns it into goods.
class OutPutView {
public:
    explicit OutPutView(StationView& station) : m_station(&station) {}

    /// Whether it is off the conveyor, and free to be used again.
    bool CanUse() const { return !m_go; }
    Node* Go() const { return m_go; }

    void Use();
    void Update();
    void ClearData();

private:
    void Press();
    void RecycleMeat();

    StationView* m_station;
    Node* m_go = nullptr;
    Node* m_meatGO = nullptr;
    float m_curTime = 0;
};

}  // namespace ham

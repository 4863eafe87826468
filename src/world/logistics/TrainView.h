#pragma once

#include <span>
#include <vector>

#include "engine/motion/Tween.h"
#include "framework/ui/View.h"
#include "world/logistics/TrainCarriageView.h"

namespace ham {

class Particles;
class TrainRootView;

/// One train. It stands at a dock or rolls along x: out when it is full, and in again from behind.
class TrainView : public View {
public:
    TrainView(Node* itemGO, TrainRootView& ctrlView, bool isOrderTrain);

    /// Stands it empty at that dock, or hides it when the mode is not its own.
    void SetData(Vec3 pos, int posID, bool inOrder);
    void ClearData();

    /// Its dock, which it may not have reached yet.
    Vec3 Pos() const { return m_pos; }
    int CurPosID() const { return m_curPosID; }
    bool InMove() const { return m_move.IsRunning(); }
    /// Whether it has left the yard to the other kind of train.
    bool IsAway() const { return m_inOrder != m_isOrderTrain; }
    bool IsFull() const;
    std::span<const TrainCarriageView> Carriages() const { return m_carriageList; }

    /// Null while it moves or when all are reserved. A full one is the last resort.
    TrainCarriageView* GetCanUseCarriage();
    /// The carriage nearest to `point` that shows an empty slot. Goods are shown there, since a
    /// forklift seldom stops beside the carriage that it has reserved.
    TrainCarriageView& NearestRoom(Vec3 point);
    /// Leaves if it is at the front, full, and no forklift is on its way to it.
    void CheckFull();
    /// Gives it another dock.
    void RefreshPos(Vec3 pos, int posID);
    /// Rolls out or in, as an order begins or ends.
    void InOrder(bool inOrder);

    /// Pops up where it stands, in a puff of steam.
    void Appear();

private:
    void Start(Routine move);
    Routine Depart();
    Routine Leave();
    Routine Arrive();
    Routine MoveToDock();
    Tween MoveX(float x);
    void Puff(float scale, Ease ease);
    void SetCarScale(float scale);
    void EmptyCarriages();
    void StopAtDock();

    TrainRootView& m_ctrlView;
    bool m_isOrderTrain;
    Node* m_engine;
    Particles* m_puff;
    std::vector<TrainCarriageView> m_carriageList;

    Vec3 m_pos{0};
    int m_curPosID = 0;
    bool m_inOrder = false;
    RoutineHandle m_move;
    Tween m_puffTW;
};

}  // namespace ham

#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "framework/ui/View.h"
#include "world/machine/LaneSet.h"

namespace ham {

class Animator;
class MachineInfo;
class Payload;

/// The way of a carcass through the hall: off its truck by the door hook, along a peel lane and a
/// cut lane, and in pieces into the grinder. The carcasses move themselves; this decides what
/// happens at each hand-over.
class CarcassLine : public View {
public:
    CarcassLine(Node* hall, MachineInfo& info);

    /// Brings back the carcasses that the hall held when it was last shown, or in the last run.
    void SetData();
    /// Returns every carcass and bone in the hall to its pool. The model keeps their meat.
    void ClearData();

    /// Lowers the door hook for a carcass that lies on a truck.
    void Fetch(PathMoveProxy* carcass);

    const LaneSet& PeelLanes() const { return m_peelLanes; }
    const LaneSet& CutLanes() const { return m_cutLanes; }
    /// Whether the first peel lane has room for this carcass from the zip line.
    bool CanSetAutoToPeel(const PathMoveProxy* carcass) const;
    /// The bone chute of a cut lane, or null.
    const Path* GetRubbishPath(int index) const;
    /// The carcass that came first, or null.
    Node* GetMeat() const;

private:
    void OnHookDownOver(const Payload& msg);
    Routine LiftIn(PathMoveProxy* carcass);
    Routine CoTechDelay();
    void NexTeach();
    /// Takes in a carcass from a truck or the zip line, and counts its meat.
    void Receive(PathMoveProxy* carcass);
    void Hold(PathMoveProxy* carcass);
    /// By the door, as room allows. What is left of those that were being cut comes as stock.
    Routine BringBackMeat();

    void FreshMovePath(const Payload& msg);
    void FreshSkinMove(const Payload& msg);
    Routine DropCarcass(PathMoveProxy* carcass);
    Routine RideCarcassOut(PathMoveProxy* carcass);
    /// By the way of a whole carcass, which no piece takes unless it is sent there.
    void SlidePieceOut(Node* piece, PathMoveProxy* carcass);
    Routine DropPiece(Node* piece, PathMoveProxy* carcass);
    Routine RidePieceOut(Node* piece, PathMoveProxy* carcass);
    Routine DropOnBelt(Node* meat);
    Routine RideBelt(Node* meat);

    MachineInfo& m_info;
    Node* m_pigParent;
    Node* m_center;
    Node* m_inPos;
    Node* m_outDownPos;
    Node* m_outPos;
    Node* m_rubbishPaths;
    Node* m_firstPeelMachine;
    const Path* m_outPath;
    std::vector<Animator*> m_inHookAnim;
    std::vector<Animator*> m_outHookAnim;

    LaneSet m_peelLanes;
    LaneSet m_cutLanes;
    /// Still on their trucks, waiting for the hook to come down.
    std::vector<PathMoveProxy*> m_movePigs;
    /// Every carcass in the hall, in order of arrival, until its last piece has left.
    std::vector<PathMoveProxy*> m_pigList;
    RoutineHandle m_coTechDelay;
};

}  // namespace ham

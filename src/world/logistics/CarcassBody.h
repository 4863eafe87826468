#pragma once

#include <span>
#include <vector>

#include "engine/motion/Routine.h"

namespace ham {

class Animator;
class Node;

/// The three looks of a carcass, of which one shows at a time: the stunned pig, the body that the
/// hall's machines work on, and its pieces of meat.
class CarcassBody {
public:
    explicit CarcassBody(Node* carcass);

    /// Back to the stunned pig, with no trace of an earlier trip through the hall.
    void Reset();
    Node* Hook() const { return m_hook; }

    void PlayElec(bool on);
    void PlayBend();

    void ShowSkinned();
    /// "Wounds" are the marks that a peel machine leaves as it works: soap suds.
    int WoundCount() const { return static_cast<int>(m_woundList.size()); }
    void ShowNextWound();
    /// Plays the clip whose last event ends the peel.
    void DropSkin();
    void TurnOver();
    void Shake();

    /// Swaps the body for its pieces, all still in one place.
    void SetMeatMove();
    std::span<Node* const> Pieces() const;
    static void HideHook(Node* piece);
    static void SetMeatShock(Node* piece);

private:
    Node* m_diePig;
    Animator* m_dieAnim;
    Node* m_pigParent;
    Node* m_pig;
    Node* m_pigMeat;
    Node* m_hook;
    /// The first `m_curWoundIndex` of them are showing.
    std::vector<Node*> m_woundList;
    int m_curWoundIndex = 0;
    RoutineHandle m_shaking;
};

}  // namespace ham

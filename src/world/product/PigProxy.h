#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scope.h"
#include "engine/motion/Tween.h"

namespace ham {

class Animator;
class Node;

enum class PigState { Idle, Walk, WaitForCatch };

/// A pooled pig that wanders about its slot in a pen.
class PigProxy {
public:
    static constexpr float kScale = 1.3f;

    /// Takes a pig from the pool and stands it in `slot`, facing any way. It is hidden until
    /// SetData.
    explicit PigProxy(Node* slot);

    Node* Trans() const { return m_trans; }

    /// Pops up on its slot and sets off.
    void SetData();
    /// Returns it to the pool.
    void ClearData();
    void Update();
    /// Hurries the walk that it is on, or lets it slow down again.
    void FreshSpeed(bool isSpeedUp);

    /// It has been chosen for a catch, and stands still from now on.
    void OnSelect();
    /// It leaves the ground, and kicks in the air.
    void OnLift();
    void OnPutDown();

private:
    Vec3 PickSpot() const;
    Routine Walk();

    Node* m_trans;
    Animator* m_anim;
    Node* m_shadow;
    PigState m_state = PigState::Idle;
    Vec3 m_startPos{0};
    /// How much longer it rests before the next walk.
    float m_restLeft = 0;
    Tween m_moveTW;
    Scope m_scope;
};

}  // namespace ham

#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

namespace ham {

class Animator;

/// A figure of the scenery that paces between two points of the world, with a rest at each.
class WorkerProxy : public Component {
private:
    void Read(const Value& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_scope.Cancel(); }

    Routine Pace();

    Animator* m_anim = nullptr;
    Vec3 m_leftPos{0};
    Vec3 m_rightPos{0};
    bool m_isRight = false;
    Scope m_scope;
};

}  // namespace ham

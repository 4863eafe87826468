#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

namespace ham {

/// A pooled icon that leaps out of a reward and then flies into its counter.
class FxCoinProxy : public Component {
public:
    void SetData(const std::string& iconStr);
    /// Positions and `radius` are in the interface's world space.
    void Spawn(Vec3 spawnPos, Vec3 targetPos, float radius, float size);

private:
    Routine Fly(Vec3 flyPos, Vec3 targetPos);
};

}  // namespace ham

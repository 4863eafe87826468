#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Marks the node of a worker that carries the pig.
class CatchPosProxy : public Component {};

}  // namespace ham

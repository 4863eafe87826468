#pragma once

#include "engine/motion/Routine.h"

/// Loads the design tables at start-up. What cannot be read is logged and left out.
namespace ham::RefDataMgr {

/// Takes one table a frame, so that the loading window keeps moving.
Routine Init();

}  // namespace ham::RefDataMgr

#pragma once

#include "base/SingletonMonoBehavior.h"
#include "engine/motion/Routine.h"

namespace ham {

/// Runs the routines that last as long as the game does. Work that must end with a window, a view
/// or a pooled object is started in that owner's Scope instead.
class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
public:
    static RoutineHandle Coroutine(Routine routine) {
        return StartRoutine(Instance().GetNode()->Life(), std::move(routine));
    }

    static void StopCoroutineEx(RoutineHandle handle) { handle.Stop(); }
};

}  // namespace ham

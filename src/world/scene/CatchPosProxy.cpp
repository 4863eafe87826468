#include "world/scene/CatchPosProxy.h"

namespace ham {

HAM_COMPONENT(CatchPosProxy);

}  // namespace ham

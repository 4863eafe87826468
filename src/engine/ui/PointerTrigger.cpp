#include "engine/ui/PointerTrigger.h"

namespace ham {

HAM_COMPONENT(PointerTrigger);

}  // namespace ham

#include "engine/ui/Raycaster.h"

namespace ham {

HAM_COMPONENT(Raycaster);

}  // namespace ham

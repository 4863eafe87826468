#include "engine/ui/Raycaster.h"

namespace ham {

/// Makes a window layer report only its topmost graphic under the pointer.
class QJGraphicRaycaster : public Raycaster {};

HAM_COMPONENT(QJGraphicRaycaster);

}  // namespace ham

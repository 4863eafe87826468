#include "framework/ui/MainWindow.h"

namespace ham {

HAM_COMPONENT(MainWindow);

}  // namespace ham

#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

/// The main screen, which hosts the top and bottom bars.
class MainWindow : public BaseWindowWrapper<MainWindow> {};

}  // namespace ham

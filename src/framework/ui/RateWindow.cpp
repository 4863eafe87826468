/*
 * Wires two buttons: yes calls ToolMgr::ShowRate and then closes the window, no goes straight to
 * OnCloseClick.
 */
#include "framework/ui/RateWindow.h"

#include "framework/core/ToolMgr.h"

namespace ham {

HAM_COMPONENT(RateWindow);

void RateWindow::InitMsg() {
    OnClick("Root/bg/btnYes", &RateWindow::OnYesClick);
    OnClick("Root/bg/btnNo", &RateWindow::OnCloseClick);
}

void RateWindow::OnYesClick() {
    ToolMgr::ShowRate();
    CloseWindow();
}

}  // namespace ham

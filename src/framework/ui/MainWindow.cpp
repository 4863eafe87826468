/*
 * Owns the two bars and passes the window's hooks on to them; only the top one gets updates.
 */
#include "framework/ui/MainWindow.h"

#include "world/hud/BottomPanel.h"
#include "world/hud/TopPanel.h"

namespace ham {

HAM_COMPONENT(MainWindow);

// Both are defined here because unique_ptr needs the complete panel types to destroy them.
MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

void MainWindow::InitCtrl() {
    m_topPanel = std::make_unique<TopPanel>(Bind("Root/Top"), this);
    m_bottomPanel = std::make_unique<BottomPanel>(Bind("Root/Bottom"), this);
}

void MainWindow::OnPreOpen() {
    m_topPanel->OnPreOpen();
    m_bottomPanel->OnPreOpen();
}

void MainWindow::OnUpdate() {
    m_topPanel->Update();
}

}  // namespace ham

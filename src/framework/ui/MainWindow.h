#pragma once

#include <memory>

#include "framework/ui/BaseWindow.h"

namespace ham {

class BottomPanel;
class TopPanel;

/// The main screen, which hosts the top and bottom bars.
class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    MainWindow();
    ~MainWindow() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnUpdate() override;

    std::unique_ptr<TopPanel> m_topPanel;
    std::unique_ptr<BottomPanel> m_bottomPanel;
};

}  // namespace ham

#pragma once

#include <deque>

#include "framework/ui/BaseWindow.h"
#include "world/scene/WorldItemView.h"

namespace ham {

/// Lists the worlds, sells the locked ones and travels to the others.
class WorldWindow : public BaseWindowWrapper<WorldWindow> {
private:
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;

    void RefreshList();
    void RefreshBtns();
    void AddRow();

    std::deque<WorldItemView> m_viewList;
};

}  // namespace ham

/*
 * Declares a window that keeps its row views between refreshes and borrows the world's group each
 * time it opens.
 */
#pragma once

#include <map>
#include <optional>

#include "framework/ui/BaseWindow.h"
#include "progression/managers/HirePointer.h"
#include "progression/managers/ManagerPanelView.h"

namespace ham {

class ManagerCardWorldGroup;
class QJUILoopList;

/// The current world's manager positions, and the offer of one more.
class ManagerPositionWindow : public BaseWindowWrapper<ManagerPositionWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOpen() override { RefreshPointer(); }
    void OnClose() override;

    void OnExtraClick();

    void RefreshExtra();
    void RefreshList();
    void FillRow(Node* row, int index);
    void RefreshPointer();

    QJUILoopList* m_loopList = nullptr;
    // Empty until InitCtrl, since it needs a node of the loaded window.
    std::optional<HirePointer> m_pointer;
    // Keyed by the row's node, so a recycled row finds its view again. A map leaves its elements
    // in place as others are added.
    std::map<const Node*, ManagerPanelView> m_viewDic;
    ManagerCardWorldGroup* m_worldGroup = nullptr;
};

}  // namespace ham

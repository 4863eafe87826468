#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/ui/BaseWindow.h"
#include "progression/managers/HirePointer.h"
#include "progression/managers/ManagerView.h"

namespace ham {

class ManagerPosInfo;
class RecyclingList;
class ScrollView;

/// The list of manager cards, from which one position is filled.
class ManagersWindow : public BaseWindowWrapper<ManagersWindow> {
public:
    /// Opens the list for that position.
    void SetData(ManagerPosInfo& posInfo);

    /// Hires the card and closes the list; null only empties the position.
    void SelectCard(const ManagerCardInfo* card);
    void RefreshList();

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOpen() override { RefreshPointer(); }

    void OnShopClick();

    void FillCell(Node* cell, int id);
    void RefreshPointer();

    ScrollView* m_scroll = nullptr;
    RecyclingList* m_list = nullptr;
    std::optional<HirePointer> m_pointer;
    std::map<const Node*, ManagerView> m_viewList;

    ManagerPosInfo* m_posInfo = nullptr;
    std::vector<ManagerCardInfo*> m_infoList;
};

}  // namespace ham

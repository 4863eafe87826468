#pragma once

#include <optional>
#include <vector>

#include "framework/ui/BaseWindow.h"
#include "world/camera/CameraViewMgr.h"
#include "world/upgrade/UpgradeSheet.h"

namespace ham {

/// The window T that lists the upgrades of one building.
template <class T>
class IBaseUpgradeWindow : public BaseWindowWrapper<T> {
protected:
    /// `upgradeMsg` tells that one of the listed items has gained a level.
    explicit IBaseUpgradeWindow(SendType upgradeMsg) : m_upgradeMsg(upgradeMsg) {}

    /// The rows of this showing, from the current world.
    virtual std::vector<BaseUpgradeData*> Items() const = 0;

    UpgradeSheet& Sheet() { return *m_sheet; }

    void OnPreOpen() override {
        Send::SendMsg(SendType::ShowADUpPanel, false);
        m_sheet->Open(Items());
    }

    void OnClose() override { Send::SendMsg(SendType::ShowADUpPanel, true); }

private:
    void InitCtrl() override { m_sheet.emplace(this->GetNode()); }

    void InitMsg() override {
        this->OnClick(UpgradeSheet::kCloseButton, &IBaseUpgradeWindow::OnCloseClick);
        this->Listen(SendType::GoldChange, &IBaseUpgradeWindow::RefreshList);
        this->Listen(m_upgradeMsg, &IBaseUpgradeWindow::RefreshList);
    }

    void OnOpen() override { m_sheet->RefreshTutorial(); }
    void OnPreClose() override { CameraViewMgr::Instance().OnUpgradeWindowClose(); }
    void RefreshList() { m_sheet->RefreshList(); }

    SendType m_upgradeMsg;
    std::optional<UpgradeSheet> m_sheet;
};

}  // namespace ham

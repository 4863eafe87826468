#pragma once

#include <vector>

#include "framework/ui/View.h"
#include "world/scene/ArrowProxy.h"
#include "world/upgrade/UpgradeUnlockUI.h"

namespace ham {

class ClickProxy;
class ExcavatorView;
class ProductInfo;

/// One world's intake building: the barn, the stun stations, and the plots that are still for sale.
class ProductView : public View {
public:
    ProductView(Node* itemGO, const ProductInfo& productInfo);

    /// Shows the building. Its stations come with the next RefreshExcavators.
    void SetData();
    void ClearData();

    void RefreshExcavators();
    void RefreshArrow();

    Node* Center() const { return m_center; }
    int ExcavatorCount() const { return static_cast<int>(m_excavatorViews.size()); }
    /// Null when there is no such station.
    ExcavatorView* GetExcavator(int index) const;
    /// The fullest station that no truck has been sent to, or null.
    ExcavatorView* CanUseExcavator() const;

    /// Moves the camera here and opens the upgrade window, if the camera is free.
    void GotoTarget(bool ignoreUI);
    /// Moves the camera to the bubble that sells the next station.
    void OnExcavatorUnlockAim();

private:
    int StationLevel() const;
    bool AddExcavator();
    void RefreshUnlockUI();
    void OnShow();
    void OnMouseUpAsButtonEvent();

    const ProductInfo& m_productInfo;
    Node* m_center;
    /// Where a tap on the building points the camera.
    Node* m_view;
    /// Its children are the building sites, one for each plot.
    Node* m_plots;
    ClickProxy* m_clickProxy;
    ArrowProxy m_arrow;
    UpgradeUnlockUI m_productUpgradeUI;
    std::vector<ExcavatorView*> m_excavatorViews;
};

}  // namespace ham

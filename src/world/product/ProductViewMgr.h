#pragma once

#include "engine/core/App.h"
#include "world/product/ProductView.h"
#include "world/scene/PerWorldView.h"

namespace ham {

class Payload;

/// Shows the current world's intake building, and keeps it up with the game.
class ProductViewMgr : public Singleton<ProductViewMgr> {
public:
    void Init();

    // Each of these is null while there is no such thing.

    ProductView* ItemView() const { return m_itemView.Get(); }
    /// The fullest station that no truck has been sent to.
    ExcavatorView* CanUseExcavator() const;
    ExcavatorView* GetFirstExcavator() const;
    ExcavatorView* GetLastExcavator() const;
    /// Where the camera looks at the building.
    Node* GetProduct() const;

private:
    void CreateView();
    void RefreshExcavators();
    void RefreshArrow();
    void OnGoToMissionTarget(const Payload& msg);

    PerWorldView<ProductView> m_itemView;
};

}  // namespace ham

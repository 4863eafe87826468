#pragma once

#include "engine/core/App.h"
#include "world/office/OfficeView.h"
#include "world/scene/PerWorldView.h"

namespace ham {

/// Shows and runs the current world's office, with its trucks and its aircraft.
class OfficeViewMgr : public Singleton<OfficeViewMgr> {
public:
    void Init();
    void Update();

    /// Null when the world has no office.
    OfficeView* ItemView() const { return m_itemView.Get(); }
    /// The head of the queue, or null.
    TruckView* GetFirstTruck() const;
    /// What the camera looks at to show the office, or null.
    Node* GetOffice() const;
    /// Shows the player where the next truck is sold.
    void TrunckUnlockAim() const;

private:
    void CreateView();
    void RefreshTruck();
    void OnOfficeUpgrade(const Payload& msg);

    PerWorldView<OfficeView> m_itemView;
};

}  // namespace ham

#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Path.h"
#include "engine/render/Particles.h"
#include "framework/ui/View.h"
#include "world/upgrade/UpgradeUnlockUI.h"

namespace ham {

class HelicopterProxy;
class TruckView;

/// One world's office and truck depot. It keeps the trucks in their queue on the ring road, and
/// sends each that waits to a stun station.
class OfficeView : public View {
public:
    OfficeView(int worldID, Node* itemGO);
    ~OfficeView() override;

    void SetData();
    void ClearData();
    void Update();

    /// Brings out the trucks that have been bought, and updates their speed and the bubble.
    void RefreshTruck();
    void PlayUpgradeEffect() { m_upgradeFX->Play(); }
    void TrunckUnlockAim() const;

    /// The truck is empty, and wants a station.
    void AddWait(TruckView* truck);
    /// The truck is back at the start, and takes the last place in the queue.
    void OnTrunkFinish(TruckView* truck);

    /// By its place in the queue; null when there is none.
    TruckView* GetTruck(int index) const;
    TruckView* GetLastTruck() const;
    /// How far along the path the truck ahead of that place is.
    float GetPreDis(int index) const;
    /// The most trucks that a depot can have.
    int GetTruckCount() const;

    const Path& TruckPath() const { return *m_truckPath; }
    /// Where a truck is unloaded, and where it joins its path again.
    Vec3 DownPos() const { return m_downPos->Position(); }
    Vec3 StartPos() const { return m_startPos->Position(); }
    Node* Center() const { return m_center; }
    HelicopterProxy& Helicopter() const { return *m_helicopter; }

private:
    void CreateTruck();
    void FreshTrunkIndex();
    void CheckCanUseExcavator();
    void OnTruckUnlock();

    int m_worldID;
    Node* m_center = Bind("center");
    Path* m_truckPath = Bind<Path>("Path/TrunckPath/path");
    Node* m_downPos = Bind("downPos");
    Node* m_startPos = Bind("startPos");
    Particles* m_upgradeFX = Bind<Particles>("office/HealOnce02");
    Node* m_unlock = Bind("Unlock");
    UpgradeUnlockUI m_truckUnlockUI{m_unlock};
    std::unique_ptr<HelicopterProxy> m_helicopter;

    /// In the order in which they drive.
    std::vector<TruckView*> m_truckViews;
    std::vector<TruckView*> m_waitList;
    float m_curCheckTime = 0;
};

}  // namespace ham

#pragma once

#include "engine/core/App.h"
#include "world/machine/MachineView.h"
#include "world/scene/PerWorldView.h"

namespace ham {

/// Shows the current world's processing hall, and passes on what concerns it.
class MachineViewMgr : public Singleton<MachineViewMgr> {
public:
    void Init();
    void Update();

    /// Null when the world has no hall; the queries below then find nothing, and no room.
    MachineView* ItemView() const { return m_itemView.Get(); }

    /// Where the camera aims to show the hall.
    Node* GetMachine() const;
    /// The carcass that has been in the hall longest.
    Node* GetMeat() const;
    ForkliftView* GetFirstForklift() const;
    const Path* GetRubbishPath(int index) const;

    /// Whether every open lane of that kind is full.
    bool PeelMaxCheck() const;
    bool CutMaxCheck() const;
    bool CanSetAutoToPeel(const PathMoveProxy* moveProxy) const;

    /// What the total speed-up adds to the conveyors' speed.
    float ExtarSpeedMul() const;

private:
    void InitMsg();
    void CreateView();
    void RefreshArrow();
    void OnMachineUpgrade(const Payload& msg);
    void OnGoToMissionTarget(const Payload& msg);

    PerWorldView<MachineView> m_itemView;
};

}  // namespace ham

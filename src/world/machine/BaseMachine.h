#pragma once

#include "framework/data/DesignEnums.h"
#include "framework/ui/View.h"
#include "world/upgrade/UpgradeUnlockUI.h"

namespace ham {

class Animator;
class ClickProxy;
class Image;
class MachineData;
class MachineInfo;
class Particles;

/// The machine at the head of a lane. It only shows the work, whose timer runs on the carcass.
class BaseMachine : public View {
public:
    /// Where a machine stands, and in which world.
    struct Site {
        int index;
        Node* go;
        const MachineInfo& info;
        /// The arrow that the hall's machines share; a tap aims the camera by it.
        const Node* machineArrow;
    };

    void SetData();
    void ClearData();
    /// Shows the locked plot, or the model that the lanes' speed has earned.
    void FreshLevel();
    virtual void StartAction(bool isStart);
    /// 0 hides the bar.
    void FreshFill(float fill);

protected:
    BaseMachine(const Site& site, MachineDataType countType, MachineDataType speedType);

    /// Sets the shown model's animator going, or to rest.
    virtual void Animate(Animator& animator, bool isWorking) = 0;

private:
    bool IsLocked() const;
    /// Of the lanes' speed.
    int GetLevel() const;
    int GetShowStep() const;
    void OnMachineUpgrade(const Payload& msg);
    void OnMouseClickUp();

    int m_index;
    const Node* m_machineArrow;
    MachineData* m_count;
    const MachineData* m_speed;

    Node* m_lockTF;
    Node* m_unlockTF;
    Node* m_level;
    Node* m_fillBG;
    Image* m_imgFill;
    Particles* m_upgradeFX;
    ClickProxy* m_clickProxy;
    UpgradeUnlockUI m_unlockUI;

    Animator* m_curAnim = nullptr;
    bool m_isWorking = false;
};

}  // namespace ham

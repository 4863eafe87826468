#pragma once

#include "engine/motion/Tween.h"
#include "framework/ui/View.h"

namespace ham {

class Animator;
class ForkliftFleet;
class Image;
class Label;
class Particles;
class StationView;
class TrainCarriageView;

/// Nothing enters None or ToTrain: the way to a train is ToOut, then MoveToTrain.
enum class ForkliftState {
    None,
    Idle,
    ToStation,
    Loading,
    ToTrain,
    WaitTrain,
    Unloading,
    Back,
    ToSpawn,
    MoveToTrain,
    ToOut
};

/// A forklift, which carries goods from the stations' piles to the trains. Every unload is a sale.
class ForkliftView : public View {
public:
    /// It parks where `slot` stands, turned the same way.
    ForkliftView(Node* itemGO, const Node* slot, ForkliftFleet& fleet);

    /// Parks it as a display model, which does no work until it is bought.
    void SetData();
    void ClearData();
    void StartWork();
    /// Counts down the tap's boost.
    void Update();
    /// Reads its speed, capacity and loading time again.
    void RefreshData();

    /// Boosts it for a second from now.
    void ClickSpeedUp();
    /// An order has begun: a load that is being put on a train goes to the order train instead.
    void AcceptOrder();

    bool IsModel() const { return m_isModel; }
    ForkliftState State() const { return m_state; }
    /// The goods on its forks.
    int CurCount() const { return m_curCount; }

private:
    Routine MakeTrips();
    Routine WaitForGoods();
    Routine Load();
    Routine Deliver();
    Routine WaitForTrain();
    Routine DriveToTrain(Vec3 outPos);
    Routine ShowProgress();
    /// Turns while it drives off, and ends up turned like `place`.
    Routine MoveToTarget(const Node* place);
    Tween DriveTo(Vec3 target);
    Tween Drive(Vec3 target, float seconds);
    Tween TurnTo(Vec3 target);

    bool ClaimStation();
    /// Reserves a carriage, if a train has one to offer.
    bool FindTarget();
    void ReleaseCarriage();
    void Sell();
    void ShowGain(double gain);
    void ShowBox(bool show);
    void OnTap();

    const Node* m_slot;
    ForkliftFleet& m_fleet;
    Animator* m_anim;
    Node* m_carSlider;
    Image* m_imgFill;
    Particles* m_psCash;
    Node* m_gainTr;
    Label* m_txtGain;
    Node* m_brickParent;
    Node* m_trails;
    Node* m_driver;

    bool m_isModel = true;
    ForkliftState m_state = ForkliftState::Idle;
    /// The time scale of every move.
    float m_speed = 0;
    /// Seconds to load, and again to unload.
    float m_loadingTime = 0;
    int m_capacity = 0;
    float m_speedUpTimeLeft = 0;

    int m_curCount = 0;
    Node* m_bricksPile = nullptr;
    StationView* m_targetStation = nullptr;
    TrainCarriageView* m_carriageView = nullptr;

    Tween m_moveTW;
    Tween m_turnTW;
    Scope m_gainDisplay;
};

}  // namespace ham

#pragma once

#include <optional>

#include "engine/motion/Path.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace ham {

class ExcavatorView;
class Image;
class OfficeView;
class Particles;
class PathMoveProxy;
class Payload;

/// In the order of a trip. `Exit` is the way back, and the wait in the queue. Nothing enters Idle
/// or Transport.
enum class TruckState {
    Idle,
    FindExcavator,
    ToExcavator,
    Loading,
    ToTransport,
    Transport,
    Unloading,
    Exit
};

/// A truck, which takes one carcass a trip from a stun station to the processing building. It
/// drives its office's path without overtaking, and leaves it only to unload and to come back.
class TruckView : public Component {
public:
    /// Pops up on the parking spot of that place in the queue, and asks for a station.
    void SetData(OfficeView* officeView, int id);
    /// Returns it to the pool, with whatever it carries.
    void ClearData();
    /// One frame of its trip. The office calls it, so that trucks stand still outside play.
    void Drive();
    /// Reads its speeds anew.
    void Refresh();

    TruckState State() const { return m_state; }
    /// How far along the path it is.
    float CarDis() const { return m_cardis; }
    Vec3 GetCarDisPos() const;
    void FreshIndex(int index) { m_index = index; }

    void SetTargetExcavator(ExcavatorView* station);
    /// The carcass that it is loading or carries, until it is back at the start.
    PathMoveProxy* TargetPig() const { return m_targetPig; }
    /// The processing building has taken the carcass.
    void OnUnloadingFinish();

    /// Boosts it for the next second.
    void ClickSpeedUp();

private:
    /// The quick slide to its parking spot that makes room for a new truck.
    struct Glide {
        float from;
        float elapsed = 0;
    };

    void Read(const Value& settings) override { settings.Read("end", m_end); }
    void OnCreate() override;

    void UpdateBoost();
    void UpdateGlide();
    void UpdateMove();
    void ToStart();
    void ToExcavator();
    void UpdateLoading();
    void FinishLoading();
    void ToTransport();
    void TryExit();

    /// One frame's way forward, but not past `limit`.
    void Advance(float limit);
    void PlaceAt(float distance);
    /// How far the truck ahead lets it go.
    float RoadLimit() const;
    float QueueSpot() const;
    Tween DriveOffPath(Vec3 to);
    void Pop();

    void OnClick();
    void OnTruckUnlock();
    void OnADUpChange(const Payload& msg);

    Node* m_pigPos = nullptr;
    Node* m_trails = nullptr;
    Node* m_carFillGO = nullptr;
    Image* m_imgFill = nullptr;
    Particles* m_showFX = nullptr;
    PathEnd m_end = PathEnd::Stop;

    OfficeView* m_officeView = nullptr;
    /// Its place in the queue.
    int m_index = 0;
    TruckState m_state = TruckState::Exit;
    float m_cardis = 0;
    float m_speed = 0;
    /// What is left of the tap's boost.
    float m_boostLeft = 0;
    Tween m_moveTW;
    std::optional<Glide> m_glide;

    ExcavatorView* m_targetExcavator = nullptr;
    PathMoveProxy* m_targetPig = nullptr;
    float m_curLoadingTime = 0;
    float m_maxLoadingTime = 0;
    /// How fast the loading clock runs.
    float m_loadProfit = 1;
};

}  // namespace ham

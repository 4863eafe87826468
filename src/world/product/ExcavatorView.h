#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "world/product/CatchSequence.h"
#include "world/product/HookLines.h"
#include "world/product/PigPen.h"

namespace ham {

class Image;
class Payload;

/// A station is idle while it is full.
enum class ExcavatorState { Idle, Working };

/// A stun station. Its work timer decides how many carcasses it has for the trucks; the catch
/// sequence acts that out beside it, and may lag behind.
class ExcavatorView : public Component {
public:
    void SetData(int id);
    /// Returns the station, and every pig outside its pen, to the pools.
    void ClearData();
    /// Takes up the present upgrades and boosts.
    void Refresh();
    /// Works faster for a second.
    void ClickSpeedUp();

    ExcavatorState State() const { return m_state; }
    /// Whether a truck may be sent here.
    bool IsCanUse() const {
        return m_state == ExcavatorState::Idle || m_state == ExcavatorState::Working;
    }
    /// Finished carcasses that no truck has driven off with.
    int CurProductCount() const { return m_curProductCount; }
    int MaxSandCount() const;
    bool IsFull() const { return m_curProductCount >= MaxSandCount(); }
    /// How far the present carcass has come, from 0 to 1.
    float Progress() const { return m_progress; }
    float Speed() const { return m_speed; }
    /// The factor of the running boost and of the tutorial's haste.
    float Hurry() const;

    // For the trucks

    /// Whether a truck has been sent here.
    bool IsOnAim() const { return m_isOnAim; }
    void SetOnAim(bool isOnAim) { m_isOnAim = isOnAim; }
    /// The seconds that loading takes, before the truck's own haste.
    float MaxUnloadTime() const { return m_maxUnloadTime; }
    /// Sends a carcass down to the truck, whose it is from then on. Null while none is ready: ask
    /// again later.
    PathMoveProxy* Unload();
    void UnloadComplete();

    // For the catch sequence

    PigPen& Pen() { return *m_pen; }
    const HookLines& Lines() const { return *m_lines; }
    void SetPigToLine(PathMoveProxy* carcass);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Work();
    void SetProgress(float progress);
    void OnHookDownOver(const Payload& msg);
    void OnProductUpgrade(const Payload& msg);
    void OnADUpChange(const Payload& msg);

    Image* m_imgFill = nullptr;
    Node* m_shockroom = nullptr;
    Node* m_levels = nullptr;
    Node* m_slide = nullptr;
    Particles* m_upgradeFX = nullptr;
    std::array<Node*, 2> m_trails{};
    Vec3 m_defaultPos{0};
    RoutineHandle m_shockroomPop;

    std::optional<PigPen> m_pen;
    std::optional<HookLines> m_lines;
    std::optional<CatchSequence> m_sequence;

    ExcavatorState m_state = ExcavatorState::Idle;
    int m_curProductCount = 0;
    int m_linesInUse = 1;
    bool m_isOnAim = false;
    float m_curTime = 0;
    float m_progress = 0;
    float m_speed = 1;
    float m_speedMul = 1;
    float m_maxUnloadTime = 0;
    bool m_clickSpeedUp = false;
    float m_curSpeedUpTime = 0;
};

}  // namespace ham

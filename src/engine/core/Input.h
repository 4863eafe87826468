#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace ham {

enum class TouchPhase { Began, Held, Ended, Cancelled };

struct Touch {
    int finger = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
    bool moved = false;

    bool IsDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Held; }
};

/// Fingers, the wheel and keys, as they stand in this frame. The mouse is one more finger, and
/// "the pointer" is the finger that came down first. Positions are screen pixels.
class Input : public Singleton<Input> {
public:
    // What the host reports. It takes effect in the coming frames: a finger is seen going down,
    // moving and coming up in frames of their own, however quick it was.
    void Press(int finger, Vec2 position) { Report({finger, position, TouchPhase::Began}); }
    void Move(int finger, Vec2 position) { Report({finger, position, TouchPhase::Held}); }
    void Release(int finger, Vec2 position) { Report({finger, position, TouchPhase::Ended}); }
    /// Positive notches roll away from the player.
    void RollWheel(float notches) { m_reportedWheel += notches; }
    /// `key` is a lower-case letter or digit.
    void PressKey(char key) { m_reportedKeys += key; }
    /// Lifts every finger without any of them counting as a tap.
    void CancelAll();

    void BeginFrame();

    std::span<const Touch> Touches() const { return m_touches; }
    /// Where the pointer is, hovers or was last seen.
    Vec2 PointerPosition() const { return m_pointer.position; }
    bool PointerPressed() const { return m_hasPointer && m_pointer.phase == TouchPhase::Began; }
    bool PointerHeld() const { return m_hasPointer && m_pointer.IsDown(); }
    /// Also true for a cancelled press.
    bool PointerReleased() const { return m_hasPointer && !m_pointer.IsDown(); }
    bool PointerCancelled() const {
        return m_hasPointer && m_pointer.phase == TouchPhase::Cancelled;
    }
    bool KeyPressed(char key) const { return m_keys.find(key) != std::string::npos; }

    bool HasWheel() const { return m_wheel != 0; }
    /// Claims this frame's wheel notches. Those that nobody claims become a two-finger pinch.
    float TakeWheel() { return std::exchange(m_wheel, 0.0f); }

private:
    void Report(const Touch& touch) { m_reports.push_back(touch); }
    /// False when the report must wait for the next frame.
    bool Apply(const Touch& report);
    void ReportPinch(float notches);

    std::vector<Touch> m_reports;
    float m_reportedWheel = 0;
    std::string m_reportedKeys;

    std::vector<Touch> m_touches;
    Touch m_pointer;
    bool m_hasPointer = false;
    float m_wheel = 0;
    std::string m_keys;
};

}  // namespace ham

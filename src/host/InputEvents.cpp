/*
 * Translates SDL events into calls on Input. Mouse and finger positions are first turned into
 * window pixels counted from the bottom, then moved by the letterbox onto the game's screen. The
 * left mouse button acts as one more finger, so the game sees a single kind of pointer.
 */
#include "host/InputEvents.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "host/Letterbox.h"

namespace ham {
namespace {

/// Real fingers are numbered from 0.
constexpr int kMouseFinger = -1;

int FingerOf(const SDL_TouchFingerEvent& touch) {
    // Keeps the low 31 bits, so the number is never negative and cannot equal kMouseFinger.
    return static_cast<int>(touch.fingerId & SDL_MAX_SINT32);
}

bool IsLetterOrDigit(SDL_Keycode key) {
    return (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9);
}

}  // namespace

// A press on a band is no press, but a finger that has slid onto one still moves and lifts.
void ReportInput(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize) {
    Input& input = Input::Instance();
    const Letterbox shown = Letterbox::For(glm::ivec2(pixelSize));
    // Takes a share of the window counted from the top left and flips y. In a window of 400 by 800
    // units and 800 by 1600 pixels, a mouse at (100, 200) has the share (0.25, 0.25) and lands on
    // pixel (200, 1200).
    const auto inWindow = [&](Vec2 share) { return Vec2{share.x, 1 - share.y} * pixelSize; };
    const auto mouseInWindow = [&](const auto& at) {
        return inWindow(Vec2{at.x, at.y} / windowSize);
    };
    // SDL already gives finger positions as shares from 0 to 1, so they are not divided by the
    // window's size.
    const auto fingerInWindow = [&] { return inWindow({event.tfinger.x, event.tfinger.y}); };
    const auto mouse = [&](const auto& at) { return shown.ToScreen(mouseInWindow(at)); };
    const auto finger = [&] { return shown.ToScreen(fingerInWindow()); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            if (!shown.Shows(mouseInWindow(event.button))) return;
            return input.Press(kMouseFinger, mouse(event.button));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.Release(kMouseFinger, mouse(event.button));
        case SDL_MOUSEMOTION: return input.Move(kMouseFinger, mouse(event.motion));
        case SDL_MOUSEWHEEL: return input.RollWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            if (!shown.Shows(fingerInWindow())) return;
            return input.Press(FingerOf(event.tfinger), finger());
        case SDL_FINGERMOTION: return input.Move(FingerOf(event.tfinger), finger());
        case SDL_FINGERUP: return input.Release(FingerOf(event.tfinger), finger());
        case SDL_KEYDOWN:
            // A held key is reported once, as its repeats are dropped.
            if (event.key.repeat || !IsLetterOrDigit(event.key.keysym.sym)) return;
            // For letters and digits SDL's key codes are the ASCII characters, letters in lower
            // case.
            return input.PressKey(static_cast<char>(event.key.keysym.sym));
        default: return;
    }
}

}  // namespace ham

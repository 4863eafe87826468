#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/ui/UiSystem.h"

namespace ham {

/// Keeps a press from acting on what the player has not yet seen where it landed. A press is
/// refused where what lies under it has changed in the last moment: something that stood there
/// has gone or moved off, as a window that has just closed, or something stands there that did not
/// a moment ago, as a button in a window that is still opening or in a column that has just
/// reflowed. What lies under a pixel is what a press there would go to: the topmost thing that
/// stops the pointer there, which is a button with all its parts, or where that takes no press,
/// that one thing, as the dim behind a pop-up or a window that is closing. What it hides does not
/// count, so a dim that has just gone from over a button refuses a press on it, and what moves
/// behind a window refuses none on the window. A button that has stood under the pixel all along
/// takes the press, however it throbs or bobs meanwhile. The moment is in real time, so that
/// neither the game's speed nor a pause changes it. What stands in the scene, its own buttons too,
/// moves with the camera and is not watched, but a press on it is refused where the screen's
/// interface has just changed.
class PressGuard : public Singleton<PressGuard> {
public:
    static constexpr double kSettleTime = 0.3;

    PressGuard();

    /// Looks at the screen now and then. Each frame ends with it, once the layout has settled.
    void Update();
    /// Whether a press beginning at this pixel would be refused.
    bool Refuses(Vec2 pixel);
    /// Whether all that stops the pointer has stood where it is for a moment: nothing has come or
    /// gone, and each that takes presses has covered its middle all along.
    bool IsQuiet();

private:
    /// What stopped the pointer, and where, from one moment until the next look.
    struct Look {
        double at = 0;
        std::vector<UiSighting> seen;
    };

    /// Often enough to see a window come and go; a press always meets a fresh look.
    static constexpr double kSurveyPeriod = 0.1;

    void Survey();
    /// Looks again unless it has looked since the last frame.
    void CatchUp();
    /// What a press at the pixel would have reached in a look; nothing is 0.
    static uint64_t ReachedAt(const Look& look, Vec2 pixel);

    /// Oldest first, the last one now: each that the screen showed at some time of the last moment.
    std::vector<Look> m_looks;
    /// Looks that have aged, kept for their room.
    std::vector<Look> m_spare;
    int64_t m_surveyedFrame = -1;
    double m_surveyedAt = -kSurveyPeriod;
};

}  // namespace ham

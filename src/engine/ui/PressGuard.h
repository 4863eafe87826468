#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Node.h"

namespace ham {

/// Keeps a press from acting on what the player has not yet seen where it landed. A press is
/// refused where something of the screen's interface has gone in the last moment, as a window that
/// has just closed, and on a button that has just appeared or moved, as one in a window that is
/// still opening or in a column that has just reflowed. The moment is in real time, so that neither
/// the game's speed nor a pause changes it. What stands in the scene, its own buttons too, moves
/// with the camera and is not watched, but a press on it is refused where a window has just gone.
class PressGuard : public Singleton<PressGuard> {
public:
    static constexpr double kSettleTime = 0.3;

    /// Looks at the screen now and then. Each frame ends with it, once the layout has settled.
    void Update();
    /// Whether a press beginning at this pixel would be refused; `target` is what it would press.
    bool Refuses(Vec2 pixel, const Node* target);
    /// Whether nothing would be refused anywhere.
    bool IsQuiet();

private:
    struct Sighting {
        Handle<Node> node;
        /// In pixels.
        Box box;
        bool pressable = false;
        /// When it appeared or last moved, in real time.
        double since = 0;
        int64_t survey = 0;
    };
    struct Gap {
        Box box;
        double at = 0;
    };

    /// Often enough to see a window come and go; a press always meets a fresh look.
    static constexpr double kSurveyPeriod = 0.05;

    /// Notes what has changed on the screen since the last look.
    void Survey();
    /// Looks again unless it has looked since the last frame.
    void CatchUp();

    std::unordered_map<const Node*, Sighting> m_seen;
    /// Where something was until a moment ago.
    std::vector<Gap> m_gaps;
    int64_t m_surveys = 0;
    int64_t m_surveyedFrame = -1;
    double m_surveyedAt = -kSurveyPeriod;
};

}  // namespace ham

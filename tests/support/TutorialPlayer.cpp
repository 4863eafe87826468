/*
 * Gets through the tutorial by answering whatever the front window shows, until the guide window
 * is gone or the time is up. In each round Play lets the game run a little, calls the caller's
 * hook and leaves one answer to Act.
 */
#include "support/TutorialPlayer.h"

#include "engine/scene/Node.h"
#include "framework/ui/WindowMgr.h"
#include "progression/tutorial/GuideWindow.h"

namespace ham {
namespace {

constexpr float kLookTime = 0.8f;
constexpr float kReadTime = 2;
constexpr float kHoldTime = 2;

Node* FrontWindow() {
    const auto& open = WindowMgr::OpenList();
    return open.empty() ? nullptr : WindowMgr::GetWindow(open.back())->GetNode();
}

// Searches depth first and returns the first match. An inactive node hides everything below it,
// and a null window gives null.
const Node* Shown(const Node* window, const std::function<bool(const Node&)>& accepts) {
    if (!window || !window->IsActiveInScene()) return nullptr;
    if (accepts(*window)) return window;
    for (const Node* child : window->Children()) {
        if (const Node* found = Shown(child, accepts)) return found;
    }
    return nullptr;
}

const Node* ShownNamed(const Node* window, std::string_view name) {
    return Shown(window, [&](const Node& node) { return node.Name() == name; });
}

}  // namespace

const Node* TutorialPlayer::Hint() const {
    return ShownNamed(FrontWindow(), "Hint_bg");
}

const Node* TutorialPlayer::Finger() const {
    const Node* hand = ShownNamed(FrontWindow(), "Hand");
    // The node that the hand hangs on is the one to tap, not the hand.
    return hand ? hand->Parent() : nullptr;
}

void TutorialPlayer::Act() {
    // One answer per call, in a fixed order: a hint goes before a hold, a hold before a finger,
    // and the cross is tried only when none of them is shown.
    if (const Node* hint = Hint()) {
        m_game.Run(kReadTime);
        m_game.Tap(m_game.PixelOf(hint));
    } else if (const Node* hold = ShownNamed(FrontWindow(), "Hold")) {
        m_game.Press(m_game.PixelOf(hold));
        m_game.Run(kHoldTime);
        m_game.Release();
    } else if (const Node* finger = Finger()) {
        m_game.Tap(m_game.PixelOf(finger));
    } else if (const Node* cross = ShownNamed(FrontWindow(), "Btn_closed")) {
        m_game.Tap(m_game.PixelOf(cross));
    }
}

bool TutorialPlayer::Play(float seconds, const std::function<void()>& between) {
    const auto end = m_game.WallClock().now + std::chrono::duration<double>{seconds};
    while (m_game.WallClock().now < end) {
        m_game.Run(kLookTime);
        if (between) between();
        if (m_game.IsOpen<GuideWindow>()) Act();
        // Asked again after Act, so that the tap that ends the guide also ends the play. It is
        // true as well if no guide was open in the first round.
        if (!m_game.IsOpen<GuideWindow>()) return true;
    }
    return false;
}

}  // namespace ham

#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/GameDriver.h"
#include "support/Watchdog.h"

namespace ham {

/// Plays the real game at random while a Watchdog looks on. Everything follows from the seed,
/// the save it starts from included, so the same seed repeats a failure.
class RandomPlayer {
public:
    /// What a play has reached.
    struct Tally {
        std::set<std::string> windows;
        /// How often each button has been pressed, by its path.
        std::map<std::string, int> presses;
        std::map<std::string, int> deeds;
        int sales = 0;
        int worldSwitches = 0;
        Census peak;
    };

    /// Consecutive seeds go through this many kinds of save.
    static constexpr uint32_t kSaveKinds = 5;

    explicit RandomPlayer(uint32_t seed);

    const Tally& Play(double seconds);
    /// The seed, the time and the latest deeds, to go with a failure.
    std::string Describe() const;

private:
    struct Deed {
        const char* name;
        int weight;
        void (RandomPlayer::*act)();
    };

    void Act();
    void Observe();
    void Note(const std::string& what);

    void PressButton();
    void PressInPlant();
    void PressAnywhere();
    void HoldThroughAnother();
    void Drag();
    void Pinch();
    void Wait();
    void LeaveAlone();
    void SwitchWorld();
    void OpenBackRoom();
    void ChangeFrameTime();
    void Pause();
    void Restart();
    void MoveClock();
    void ChangeAds();

    /// By presses alone. It is a failure when none gets there.
    void ReturnToMainScreen();
    /// Taps the node if it is still there to be tapped.
    bool TryTap(const Node* node);
    /// Buttons that have had few presses are the likelier.
    Node* ChooseButton(const std::vector<Node*>& buttons);
    std::vector<Node*> ButtonsInReach(Node* root) const;
    void BeginRun();
    void EndRun();

    // The standard distributions differ between libraries.
    int Below(size_t count) { return static_cast<int>(m_random() % count); }
    float Between(float low, float high);
    /// As likely to be near `low` as within the same factor of `high`.
    float OnLogScale(float low, float high);
    Vec2 AnyPixel();

    uint32_t m_seed;
    std::mt19937 m_random;
    /// A restart hides a leak and a world switch hides a stall, so a settled player never does the
    /// one and seldom the other.
    bool m_settled;
    GameDriver m_game;
    std::optional<Watchdog> m_watchdog;
    std::deque<std::string> m_latest;
    Tally m_tally;
};

}  // namespace ham

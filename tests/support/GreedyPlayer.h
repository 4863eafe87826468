#pragma once

#include <optional>
#include <string>

#include "support/GameDriver.h"
#include "support/Wares.h"

namespace ham {

class MissionInfo;

/// Plays on from the tutorial's end with presses and drags alone, and knows nothing of what an
/// upgrade is worth. Half of its coins go on whichever upgrade is cheapest, and it saves the rest
/// for the cheapest new machine, vehicle or world. It claims missions, accepts every order, spends
/// diamonds only when a mission asks it to, and watches no ad that it can refuse. When a world's
/// missions are done it moves to the next. It waits for a window to open, but buys on an open sheet
/// tap after tap, as fast as a player.
class GreedyPlayer {
public:
    explicit GreedyPlayer(GameDriver& game);

    /// Plays until `seconds` have passed, or it has finished.
    void Play(float seconds);
    /// Whether the last world's missions are done.
    bool HasFinished() const;

private:
    /// In the current world.
    struct Spending {
        double onUpgrades = 0;
        double onLandmarks = 0;
    };

    // Each of these is false when there is nothing of its kind to do.
    bool DismissPopUp();
    bool FollowMission();
    bool MindOrder();
    bool MoveOn();
    bool Shop();

    void TakeTurn();
    /// What it would buy now, if anything.
    std::optional<Ware> Choose() const;
    void Buy(const Ware& ware);
    void BuyOnSheet(const Ware& ware);
    void TapOnMap(int worldID, std::string_view button);
    bool SpendDiamonds(int price, const std::string& item);

    /// Closes the sheet, if one is open. False when something else covers the main screen.
    bool ClearScreen();
    bool TapOnMainScreen(std::string_view path);
    /// Lets the windows come to rest and taps, unless the node is hidden or covered.
    bool TryTap(const Node* node);
    bool TryTap(const std::string& window, std::string_view path);
    double Now() const;

    GameDriver& m_game;
    Spending m_spent;
    double m_lastIdleTime;
    /// The sheet that it opened last.
    std::optional<Counter> m_sheet;
    /// How long the turn waits after what it did.
    float m_pause = 0;
};

}  // namespace ham

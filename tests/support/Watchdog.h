#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace ham {

/// How many there are of each thing that a leak would pile up.
struct Census {
    static constexpr std::array kNames{"objects", "tweens", "routines", "handlers"};

    static Census Take();
    /// Raises each count to the other's.
    void KeepPeak(const Census& other);

    std::array<size_t, kNames.size()> counts{};
};

/// Watches one run of the game for what must hold whatever the player does, and reports the rest
/// as failures. It must not outlive the run.
class Watchdog : public Tracked {
public:
    Watchdog();

    /// Balances are finite and not negative, every place is a number, and no part of the plant has
    /// stood still for long. Call it every few seconds.
    void Check();
    /// The counts of the last quarter of the checks are no higher to speak of than those before.
    /// Only fair on a plant that has stopped growing.
    void CheckLevelledOff() const;

    int Sales() const { return m_sales; }
    Census Peak() const;

private:
    void CheckBalances() const;
    void CheckPlaces() const;
    void CheckPlantMoves();
    void WatchVehicles();
    void Beat(const std::string& part);

    /// When each part of the plant last showed life.
    std::map<std::string, double> m_lastBeat;
    std::map<std::string, Vec3> m_lastPlace;
    std::vector<Census> m_history;
    double m_nextCensus = 0;
    int m_sales = 0;
};

}  // namespace ham

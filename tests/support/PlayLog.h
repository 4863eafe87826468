#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Handle.h"

namespace ham {

class GameDriver;
class Payload;

/// The links of the chain, in the order in which a pig meets them.
BOOST_DEFINE_ENUM_CLASS(Stage, Intake, Trucks, Lanes, Stations, Forklifts)

/// Watches a game, whoever plays it, and notes what decides its pace. Times are seconds from when
/// it began to watch.
class PlayLog : public Tracked {
public:
    enum class Kind { Upgrade, Landmark, Mission, MissionSet, OrderDelivered, OrderLate };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Upgrade, Landmark, Mission, MissionSet, OrderDelivered,
                               OrderLate)

    struct Event {
        double time;
        int worldID;
        Kind kind;
        std::string name;
        /// The level reached, the set's number, or the hams ordered.
        int number;
    };

    /// Two minutes of play: several trips of a truck, so that it shows no single load.
    struct Period {
        double end;
        int worldID;
        /// From sales alone.
        double coinsPerSecond;
        double hamsPerSecond;
        Stage bottleneck;
    };

    /// A time in which the player could afford nothing.
    struct Wait {
        double start;
        double length;
    };

    explicit PlayLog(GameDriver& game);

    const std::vector<Event>& Events() const { return m_events; }
    const std::vector<Period>& Periods() const { return m_periods; }
    /// The last may still be going on.
    const std::vector<Wait>& Waits() const { return m_waits; }

private:
    /// What the running period has seen. The backlogs count the seconds in which work had piled up
    /// in front of a stage.
    struct Tally {
        int seconds = 0;
        double coins = 0;
        int hams = 0;
        std::map<Stage, int> backlogs;
    };

    void OnSecond();
    void OnSale(const Payload& msg);
    void NotePurchases();
    void NoteWait();
    void EndPeriod();
    void Note(Kind kind, std::string name, int number);
    double Now() const;

    GameDriver& m_game;
    double m_startTime = 0;
    std::vector<Event> m_events;
    std::vector<Period> m_periods;
    std::vector<Wait> m_waits;

    Tally m_tally;
    /// By world and name.
    std::map<std::pair<int, std::string>, int> m_levels;
    bool m_isWaiting = false;
    int m_hamsOrdered = 0;
};

}  // namespace ham

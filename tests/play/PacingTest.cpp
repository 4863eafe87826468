#include <gtest/gtest.h>

#include "support/GreedyPlayer.h"
#include "support/PlayLog.h"
#include "support/TutorialPlayer.h"

namespace ham {
namespace {

using enum PlayLog::Kind;

constexpr float kMinute = 60;
constexpr float kOpening = 20 * kMinute;

/// When the first event of that kind and name came; never, if none did.
double TimeOfFirst(const PlayLog& log, PlayLog::Kind kind, std::string_view name = "") {
    for (const PlayLog::Event& event : log.Events()) {
        if (event.kind == kind && event.name == name) return event.time;
    }
    return std::numeric_limits<double>::infinity();
}

/// The time before each purchase, and then the time since the last.
std::vector<double> GapsBetweenPurchases(const PlayLog& log) {
    std::vector<double> gaps;
    double last = 0;
    for (const PlayLog::Event& event : log.Events()) {
        if (event.kind != Upgrade && event.kind != Landmark) continue;
        gaps.push_back(event.time - std::exchange(last, event.time));
    }
    gaps.push_back(kOpening - last);
    return gaps;
}

// tools/pacing/report.py checks the rest of the game, which takes too long to play here.
TEST(Pacing, ANewPlayerAlwaysHasSomethingToBuyInTheFirstTwentyMinutes) {
    GameDriver game{{.frameTime = 1.0f / 30}};
    ASSERT_TRUE(TutorialPlayer{game}.Play());
    const PlayLog log{game};
    GreedyPlayer{game}.Play(kOpening);

    const std::vector<double> gaps = GapsBetweenPurchases(log);
    EXPECT_LE(gaps.front(), 30);
    EXPECT_LE(std::ranges::max(gaps), 45);
    EXPECT_LE(TimeOfFirst(log, MissionSet), 10 * kMinute);
    EXPECT_LT(TimeOfFirst(log, OrderDelivered), TimeOfFirst(log, OrderLate));
    EXPECT_LE(TimeOfFirst(log, Landmark, "Forklifts"), 10 * kMinute);
    EXPECT_GE(TimeOfFirst(log, Landmark, "Ham presses"), 15 * kMinute);
}

}  // namespace
}  // namespace ham

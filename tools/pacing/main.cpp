// Plays one game from an empty save, and prints what followed the tutorial as JSON for report.py.

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "support/GreedyPlayer.h"
#include "support/PlayLog.h"
#include "support/TutorialPlayer.h"

namespace ham {
namespace {

constexpr float kFrameTime = 1.0f / 30;

// Set by ReportFailure and read by main once Play has returned, so a failure changes the exit code
// but doesn't stop the run.
bool failed = false;

// A list's key appears only once something is pushed to it: a log without waits gives no "waits"
// key at all, not an empty array.
nlohmann::json ToJson(const PlayLog& log) {
    nlohmann::json run;
    for (const PlayLog::Event& event : log.Events()) {
        run["events"].push_back({{"time", event.time},
                                 {"world", event.worldID},
                                 {"kind", ToText(event.kind)},
                                 {"name", event.name},
                                 {"number", event.number}});
    }
    for (const PlayLog::Period& period : log.Periods()) {
        // Here "time" is when the period ended, whereas for a wait it is the start.
        run["periods"].push_back({{"time", period.end},
                                  {"world", period.worldID},
                                  {"coins", period.coinsPerSecond},
                                  {"hams", period.hamsPerSecond},
                                  {"bottleneck", ToText(period.bottleneck)}});
    }
    for (const PlayLog::Wait& wait : log.Waits()) {
        run["waits"].push_back({{"time", wait.start}, {"length", wait.length}});
    }
    return run;
}

nlohmann::json Play(uint32_t seed, float minutes) {
    GameDriver game{{.seed = seed, .frameTime = kFrameTime}};
    if (!TutorialPlayer{game}.Play()) ReportFailure("The tutorial never ended");

    // Created after the tutorial and before the greedy player starts, so the log covers just the
    // play in between.
    const PlayLog log{game};
    GreedyPlayer player{game};
    // Play is given seconds: 2.5 minutes become 150.
    player.Play(minutes * 60);

    nlohmann::json run = ToJson(log);
    run["finished"] = player.HasFinished();
    return run;
}

}  // namespace

void ReportFailure(const std::string& what) {
    fmt::print(stderr, "{}\n", what);
    failed = true;
}

}  // namespace ham

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: hamworks_pacing SEED MINUTES\n");
        return EXIT_FAILURE;
    }
    // Text that isn't a number is read as 0. The JSON is printed even after a failure, whose
    // message goes to stderr and so stays out of it.
    fmt::print("{}\n", ham::Play(std::atoi(argv[1]), std::strtof(argv[2], nullptr)).dump());
    return ham::failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Lets random players loose on the game, each seed in a process of its own so that a crash names
// its seed too. The same seed repeats a failure.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/ranges.h>

#include "support/RandomPlayer.h"

namespace ham {
namespace {

constexpr const char* kUsage =
    "usage: hamworks_endurance [--first SEED] [--seeds COUNT] [--minutes EACH] [--jobs COUNT]\n"
    "                          [--verbose]\n";

struct Options {
    int first = 0;
    int seeds = 20;
    int minutes = 72;
    int jobs = 1;
    /// Lists the windows, buttons and deeds that each player got to.
    bool verbose = false;
};

// Set only while a seed plays, so that ReportFailure can describe the player in the middle of its
// run. Each child process has its own copy.
const RandomPlayer* s_player = nullptr;

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    const std::map<std::string_view, int*> numbers{{"--first", &options.first},
                                                   {"--seeds", &options.seeds},
                                                   {"--minutes", &options.minutes},
                                                   {"--jobs", &options.jobs}};
    // A number's name takes the argument after it as its value. An unknown name, or a name with
    // nothing after it, gives no options, and main prints the usage.
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--verbose") {
            options.verbose = true;
        } else if (numbers.contains(name) && ++i < argc) {
            *numbers.at(name) = std::atoi(argv[i]);
        } else {
            return std::nullopt;
        }
    }
    // atoi makes 0 of text that is no number, so "--seeds ten" is refused here, while "--first
    // ten" starts from seed 0.
    if (options.seeds < 1 || options.minutes < 1 || options.jobs < 1) return std::nullopt;
    return options;
}

// Linux gives ru_maxrss in kilobytes, so 204800 is printed as 200 MB.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void PlaySeed(int seed, const Options& options) {
    RandomPlayer player{static_cast<uint32_t>(seed)};
    s_player = &player;
    const RandomPlayer::Tally& tally = player.Play(options.minutes * 60.0);
    // The player dies with this function, so the pointer to it must not stay.
    s_player = nullptr;

    fmt::print("seed {}: {} sales, {} world switches, {} windows, {} buttons; peak {} {}, {} MB\n",
               seed, tally.sales, tally.worldSwitches, tally.windows.size(), tally.presses.size(),
               fmt::join(tally.peak.counts, "/"), fmt::join(Census::kNames, "/"), PeakMegabytes());
    if (!options.verbose) return;
    for (const std::string& window : tally.windows) fmt::print("  window {}\n", window);
    for (const auto& [deed, times] : tally.deeds) fmt::print("  deed {} {}\n", times, deed);
    for (const auto& [path, times] : tally.presses) fmt::print("  press {} {}\n", times, path);
}

/// Waits for one of the running seeds, and tells whether it passed.
bool AwaitSeed(std::map<pid_t, int>& running) {
    int status = 0;
    // wait blocks until some child ends, whichever is first, and extract takes that child out of
    // the map, which frees its place for another. Call this only while a child is running.
    const int seed = running.extract(wait(&status)).mapped();
    // Zero means a normal exit with EXIT_SUCCESS. A failure exit and a death by signal both leave
    // another value.
    if (status == 0) return true;
    fmt::print("seed {} FAILED{}\n", seed, WIFSIGNALED(status) ? " by a crash" : "");
    return false;
}

}  // namespace

// Ends the child at once. _Exit does not promise to flush the streams, hence the fflush before it;
// the parent sees the exit status and counts the seed as failed.
void ReportFailure(const std::string& what) {
    fmt::print("{}\n{}\n", what, s_player ? s_player->Describe() : "");
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace ham

int main(int argc, char** argv) {
    using namespace ham;
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }

    std::map<pid_t, int> running;
    int passed = 0;
    for (int seed = options->first; seed < options->first + options->seeds; ++seed) {
        // With two jobs, the third seed waits here until one of the first two ends.
        if (std::ssize(running) == options->jobs) passed += AwaitSeed(running);
        // fork copies text that still waits in the buffer, and parent and child would then both
        // print it.
        std::fflush(stdout);
        const pid_t child = fork();
        // Seeds that never started count as not passed, so the run fails, but the children already
        // running are still awaited.
        if (child < 0) break;
        if (child == 0) {
            PlaySeed(seed, *options);
            return EXIT_SUCCESS;
        }
        running[child] = seed;
    }
    while (!running.empty()) passed += AwaitSeed(running);

    fmt::print("{} of {} seeds passed, {} minutes each\n", passed, options->seeds,
               options->minutes);
    return passed == options->seeds ? EXIT_SUCCESS : EXIT_FAILURE;
}

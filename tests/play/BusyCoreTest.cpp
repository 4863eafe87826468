// The game has one processor, and a busy neighbour shares it, as on a phone whose other apps are
// hard at work: every save still reaches the disk a moment after the frame that made it.

#include <gmock/gmock.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/File.h"
#include "engine/core/Prefs.h"
#include "progression/Fixtures.h"
#include "support/GreedyPlayer.h"

namespace ham::progression_test {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// How soon after its frame a save is on the disk, at the most and as a rule.
constexpr Milliseconds kLongestWait{200};
constexpr Milliseconds kUsualWait{50};

/// Pins this thread, and each that it starts from now on, to the processor that it runs on, as
/// long as it lives.
class OneProcessor {
public:
    OneProcessor() {
        sched_getaffinity(0, sizeof m_before, &m_before);
        CPU_ZERO(&m_one);
        CPU_SET(sched_getcpu(), &m_one);
        sched_setaffinity(0, sizeof m_one, &m_one);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof m_before, &m_before); }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    cpu_set_t m_before{};
    cpu_set_t m_one{};
};

/// Keeps the processor busy while it lives.
class BusyNeighbour {
public:
    BusyNeighbour()
        : m_thread([this] {
              while (!m_done) {
              }
          }) {}
    ~BusyNeighbour() {
        m_done = true;
        m_thread.join();
    }
    BusyNeighbour(const BusyNeighbour&) = delete;
    BusyNeighbour& operator=(const BusyNeighbour&) = delete;

private:
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

/// How long each save that the game gives the store takes to reach the disk, itself or one newer,
/// in real time from the end of the frame that gave it.
class DiskWatch {
public:
    explicit DiskWatch(GameDriver& game) : m_file(game.SaveFolder() + "/prefs.json") {
        game.WatchFrames([this] { Look(); });
    }

    const std::vector<Milliseconds>& Waits() const { return m_waits; }
    /// The saves not on the disk yet.
    size_t Waiting() const { return m_waiting.size(); }

private:
    void Look() {
        const auto given = Prefs::Instance().LastGiven();
        const auto now = Clock::now();
        const auto onDisk = ReadFile(m_file);
        // A save that changes nothing has nothing to wait for.
        if (given && given != m_lastGiven && onDisk != *given) m_waiting.emplace_back(given, now);
        m_lastGiven = given;
        const auto landed = std::ranges::find_if(
            m_waiting, [&](const auto& save) { return onDisk == *save.first; });
        if (landed == m_waiting.end()) return;
        for (auto save = m_waiting.begin(); save <= landed; ++save) {
            m_waits.push_back(now - save->second);
        }
        m_waiting.erase(m_waiting.begin(), landed + 1);
    }

    std::string m_file;
    std::shared_ptr<const std::string> m_lastGiven;
    std::vector<std::pair<std::shared_ptr<const std::string>, Clock::time_point>> m_waiting;
    std::vector<Milliseconds> m_waits;
};

Milliseconds Median(std::vector<Milliseconds> waits) {
    std::ranges::sort(waits);
    return waits[waits.size() / 2];
}

// The player buys on and on, and each purchase asks for a save at the end of its frame.
TEST(BusyCore, EverySaveOfGreedyPlayReachesTheDiskAMomentAfterItsFrame) {
    constexpr float kPlay = 600;
    const OneProcessor pinned;
    const BusyNeighbour neighbour;
    GameDriver game{AfterTutorial()};
    DiskWatch watch{game};
    GreedyPlayer{game}.Play(kPlay);
    // The game plays on while the last saves go out; they land in the order they came.
    const size_t landed = watch.Waits().size() + watch.Waiting();
    const auto giveUp = Clock::now() + kLongestWait;
    while (watch.Waits().size() < landed && Clock::now() < giveUp) game.Step();
    game.WatchFrames({});

    const std::vector<Milliseconds> waits = watch.Waits();
    EXPECT_GE(waits.size(), landed);
    ASSERT_GT(waits.size(), 20u);
    EXPECT_LE(Median(waits), kUsualWait);
    EXPECT_LE(std::ranges::max(waits), kLongestWait);
}

}  // namespace
}  // namespace ham::progression_test

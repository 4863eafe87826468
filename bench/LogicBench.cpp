// What needs no graphics driver: the step, the save and the memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/FreshProcess.h"
#include "bench/Meters.h"
#include "bench/Situations.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "progression/chests/ChestMgr.h"
#include "support/BusSpy.h"
#include "support/Plant.h"

namespace ham {
namespace {

/// As long as the speed-ups last.
constexpr int kTimedSteps = 4 * 60 * kFrameRate;

void TimeSteps(benchmark::State& state, GameDriver& game) {
    const double coins = game.Coins();
    const std::size_t allocations = Allocations();
    for (auto _ : state) game.Step();
    state.counters["allocs"] = {double(Allocations() - allocations),
                                benchmark::Counter::kAvgIterations};
    if (game.Coins() <= coins) ReportFailure("The plant sold nothing");
}

void FreshStep(benchmark::State& state) {
    GameDriver game{Timed(AfterTutorial())};
    game.Run(60);
    TimeSteps(state, game);
}
BENCHMARK(FreshStep)
    ->Name("LogicStep/fresh")
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

void MaxedStep(benchmark::State& state) {
    GameDriver game{Timed(FullyUpgraded())};
    StartSpeedUps(game);
    TimeSteps(state, game);
    ExpectSpeedUps();
}
BENCHMARK(MaxedStep)
    ->Name("LogicStep/maxed")
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

/// A save as large as a long game makes it: many cards, and every world visited.
void FillTheSave(GameDriver& game) {
    constexpr int kChests = 30;
    for (int chest = 0; chest < kChests; ++chest) {
        ChestMgr::Instance().GetInfo(ChestRarity::Legendary)->OpenChest(true);
        CloseWindows(game);
    }
    for (int worldID = 1; worldID <= kWorldCount; ++worldID) {
        GoToWorld(game, worldID);
        game.Run(60);
    }
}

/// All that a pause does: the managers write their state, and the store goes to the disk.
void Flush(benchmark::State& state) {
    GameDriver game{Timed(FullyUpgraded())};
    FillTheSave(game);

    const double syncedAtFirst = SyncSeconds();
    for (auto _ : state) {
        const double synced = SyncSeconds();
        const double seconds = SecondsFor([] { App::Current().SetPaused(true); });
        state.SetIterationTime(seconds - (SyncSeconds() - synced));
        App::Current().SetPaused(false);
    }
    state.counters["sync_ms"] = {(SyncSeconds() - syncedAtFirst) * 1000,
                                 benchmark::Counter::kAvgIterations};
    state.counters["bytes"] = double(Prefs::Instance().ToJson().size());
}
BENCHMARK(Flush)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

double Percentile99(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return seconds[seconds.size() * 99 / 100] * 1000;
}

/// The frames in which play saves, against the few frames on either side, whose steps share the
/// processor with the writing: in real time, and how many of each were held up, the processor
/// taken from the thread that plays and given to another. Between the steps the thread rests a
/// little, as a game waits for the display, for one that never rests is treated by the system as a
/// busy loop itself.
void SavingFrame(benchmark::State& state) {
    constexpr size_t kSaves = 200;
    constexpr size_t kNeighbours = 5;
    constexpr std::chrono::microseconds kRest{200};
    GameDriver game{Timed(FullyUpgraded())};
    FillTheSave(game);

    struct Frame {
        double seconds;
        bool heldUp;
    };
    BusSpy saves{SendType::SaveData};
    std::vector<Frame> frames;
    std::vector<size_t> saving;
    for (auto _ : state) {
        while (saving.size() < kSaves) {
            const long taken = TimesTaken();
            const double seconds = SecondsFor([&] { game.Step(); });
            frames.push_back({seconds, TimesTaken() > taken});
            std::this_thread::sleep_for(kRest);
            if (!saves.Take().empty()) saving.push_back(frames.size() - 1);
        }
    }
    std::vector<Frame> atSave, around;
    for (const size_t frame : saving) {
        atSave.push_back(frames[frame]);
        for (size_t step = 1; step <= kNeighbours; ++step) {
            if (frame >= step) around.push_back(frames[frame - step]);
            if (frame + step < frames.size()) around.push_back(frames[frame + step]);
        }
    }
    const auto p99 = [](const std::vector<Frame>& some) {
        std::vector<double> seconds;
        for (const Frame& frame : some) seconds.push_back(frame.seconds);
        return Percentile99(std::move(seconds));
    };
    const auto heldUp = [](const std::vector<Frame>& some) {
        return 100.0 * double(std::ranges::count_if(some, &Frame::heldUp)) / double(some.size());
    };
    state.counters["saving_p99_ms"] = p99(atSave);
    state.counters["neighbours_p99_ms"] = p99(around);
    state.counters["extra_p99_ms"] = p99(atSave) - p99(around);
    state.counters["saving_held_pct"] = heldUp(atSave);
    state.counters["neighbours_held_pct"] = heldUp(around);
}
BENCHMARK(SavingFrame)->Iterations(1)->Unit(benchmark::kSecond);

/// Every world at full speed, and every window.
void PlayEverything(GameDriver& game, DrawList& list) {
    for (int worldID = 1; worldID <= kWorldCount; ++worldID) {
        GoToWorld(game, worldID);
        StartSpeedUps(game);
        for (const WindowOpening& window : WindowOpenings()) {
            window.open();
            game.Run(1);
            BuildDrawList(list);
            CloseWindows(game);
        }
        game.Fakes().calls.clear();
    }
}

FreshProcess::Figures PlayForTwoHours() {
    constexpr double kHour = 3600;
    GameDriver game{Timed(FullyUpgraded())};
    DrawList list;
    const auto residentAt = [&](double seconds) {
        while (Time::Now() < seconds) PlayEverything(game, list);
        return ResidentMegabytes();
    };
    const double halfway = residentAt(kHour);
    const double growth = residentAt(2 * kHour) - halfway;
    return {{"peak_mb", PeakResidentMegabytes()}, {"growth_mb", growth}};
}
const FreshProcess kLongRun{"memory", PlayForTwoHours};

/// The growth is that of the second hour.
void Memory(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [name, figure] : kLongRun.Run()) state.counters[name] = figure;
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ham

// What needs no graphics driver: the step, the save and the memory.

#include <benchmark/benchmark.h>

#include "bench/FreshProcess.h"
#include "bench/Meters.h"
#include "bench/Situations.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "progression/chests/ChestMgr.h"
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
    GameDriver game{AfterTutorial()};
    game.Run(60);
    TimeSteps(state, game);
}
BENCHMARK(FreshStep)
    ->Name("LogicStep/fresh")
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

void MaxedStep(benchmark::State& state) {
    GameDriver game{FullyUpgraded()};
    StartSpeedUps(game);
    TimeSteps(state, game);
    ExpectSpeedUps();
}
BENCHMARK(MaxedStep)
    ->Name("LogicStep/maxed")
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

/// All that a pause does: the managers write their state, and the store goes to the disk.
void Flush(benchmark::State& state) {
    constexpr int kChests = 30;
    GameDriver game{FullyUpgraded()};
    for (int chest = 0; chest < kChests; ++chest) {
        ChestMgr::Instance().GetInfo(ChestRarity::Legendary)->OpenChest(true);
        CloseWindows(game);
    }
    for (int worldID = 1; worldID <= kWorldCount; ++worldID) {
        GoToWorld(game, worldID);
        game.Run(60);
    }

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
    GameDriver game{FullyUpgraded()};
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

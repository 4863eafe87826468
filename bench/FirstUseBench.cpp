// The stalls of showing something for the first time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "bench/Meters.h"
#include "bench/Situations.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "framework/ui/MainWindow.h"
#include "host/GlWindow.h"
#include "host/MeshPool.h"
#include "host/UiAtlas.h"
#include "support/Plant.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// A game just started, which does all of a frame but the driver's drawing: the step, the draw
/// list, and the rasterising and upload of whatever is new in it.
class UndrawnGame {
public:
    UndrawnGame() {
        m_game.SettleWindows();
        Frame();
    }

    const GameDriver& Game() const { return m_game; }

    void Frame() {
        m_game.Step();
        BuildDrawList(m_list);
        m_instances.clear();
        for (const MeshInstance& instance : m_list.meshes) m_instances.push_back(&instance);
        m_pool.Hold(m_instances);
        m_atlas.Bind(int(Screen::Instance().size.y));
        m_atlas.Prepare(m_list.ui);
        for (const UiPolygon& polygon : m_list.ui.polygons) {
            if (!m_atlas.Find(polygon.brush)) m_atlas.Clear();
        }
    }

private:
    GameDriver m_game{Timed(FullyUpgraded())};
    DrawList m_list;
    std::vector<const MeshInstance*> m_instances;
    MeshPool m_pool;
    UiAtlas m_atlas;
};

/// The switch and every frame up to the first of the main screen, to each world in turn.
void WorldSwitch(benchmark::State& state) {
    const GlWindow window{GlWindow::Kind::Offscreen};
    for (auto _ : state) {
        double slowest = 0;
        for (int worldID = 2; worldID <= kWorldCount; ++worldID) {
            UndrawnGame game;
            slowest = std::max(slowest, SecondsFor([&] {
                                   WorldMgr::Instance().ChangeWorld(worldID);
                                   do game.Frame();
                                   while (!game.Game().IsOpen<MainWindow>());
                               }));
        }
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(WorldSwitch)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Cost {
    double seconds = 0;
    double cpuSeconds = 0;
};

/// The call, and every frame for as long as a window takes to pop up.
Cost CostOf(const WindowOpening& window) {
    constexpr int kOpeningFrames = kFrameRate / 4;
    UndrawnGame game;
    const double cpuBefore = CpuSeconds();
    const double seconds = SecondsFor([&] {
        window.open();
        if (std::ranges::count(WindowMgr::OpenList(), window.name) == 0) {
            ReportFailure(window.name + " did not open");
        }
        for (int frame = 0; frame < kOpeningFrames; ++frame) game.Frame();
    });
    return {seconds, CpuSeconds() - cpuBefore};
}

/// Each window is the first that its game opens. The slowest of thirty would be whichever the
/// machine happened to disturb, so each gets the median of three games.
void OpenWindow(benchmark::State& state) {
    const GlWindow window{GlWindow::Kind::Offscreen};
    for (auto _ : state) {
        Cost worst;
        for (const WindowOpening& opening : WindowOpenings()) {
            std::array costs{CostOf(opening), CostOf(opening), CostOf(opening)};
            std::ranges::sort(costs, {}, &Cost::seconds);
            const Cost& median = costs[1];
            if (median.seconds > worst.seconds) state.SetLabel(opening.name);
            worst = {std::max(worst.seconds, median.seconds),
                     std::max(worst.cpuSeconds, median.cpuSeconds)};
        }
        state.SetIterationTime(worst.seconds);
        state.counters["cpu_ms"] = worst.cpuSeconds * 1000;
    }
}
BENCHMARK(OpenWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ham

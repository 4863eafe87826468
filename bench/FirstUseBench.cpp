// The stalls of showing something for the first time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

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
        for (const UiPolygon& polygon : m_list.ui.polygons) {
            if (!m_atlas.Find(polygon.brush)) m_atlas.Clear();
        }
    }

private:
    GameDriver m_game{FullyUpgraded()};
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

/// The call, and every frame for as long as a window takes to pop up.
double SecondsToOpen(const WindowOpening& window) {
    constexpr int kOpeningFrames = kFrameRate / 4;
    UndrawnGame game;
    return SecondsFor([&] {
        window.open();
        if (std::ranges::count(WindowMgr::OpenList(), window.name) == 0) {
            ReportFailure(window.name + " did not open");
        }
        for (int frame = 0; frame < kOpeningFrames; ++frame) game.Frame();
    });
}

/// Each window is the first that its game opens. The label has the runners-up.
void OpenWindow(benchmark::State& state) {
    constexpr int kNamed = 5;
    const GlWindow window{GlWindow::Kind::Offscreen};
    std::multimap<double, std::string, std::greater<>> times;
    for (auto _ : state) {
        for (const WindowOpening& opening : WindowOpenings()) {
            times.emplace(SecondsToOpen(opening), opening.name);
        }
        state.SetIterationTime(times.begin()->first);
    }
    std::string label;
    for (int named = 0; const auto& [seconds, name] : times) {
        if (++named <= kNamed) label += fmt::format("{} {:.1f}  ", name, seconds * 1000);
    }
    state.SetLabel(label);
}
BENCHMARK(OpenWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ham

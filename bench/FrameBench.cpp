// Whole frames, drawn by the graphics driver.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "bench/FreshProcess.h"
#include "bench/Meters.h"
#include "bench/Situations.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "framework/ui/MainWindow.h"
#include "host/DesktopHost.h"
#include "host/services/DesktopServices.h"
#include "support/Plant.h"

namespace ham {
namespace {

using namespace std::chrono_literals;

constexpr float kWidestView = 42;
/// The ground that the player can drag to the middle of the screen.
constexpr Vec3 kPanMin{-48, 0, -5};
constexpr Vec3 kPanMax{22, 0, 74};

class Display {
public:
    /// Draws what the game shows, and waits until the driver has done so.
    FrameStats Show() {
        BuildDrawList(m_list);
        const glm::ivec2 size{Screen::Instance().size};
        const FrameStats stats = m_renderer.Draw(m_list, size);
        m_renderer.Present({0, 0}, size);
        glFinish();
        return stats;
    }

private:
    GlWindow m_window{GlWindow::Kind::Offscreen};
    Renderer m_renderer;
    DrawList m_list;
};

struct Sight {
    std::size_t triangles = 0;
    int worldID = 0;
    Vec3 point{0};
};

/// The world and the place with the most triangles, on a grid over all that the camera reaches.
Sight FindBusiestSight(Display& display) {
    constexpr int kGaps = 7;
    Sight busiest;
    for (int worldID = 1; worldID <= kWorldCount; ++worldID) {
        GameDriver game{Timed(FullyUpgraded())};
        GoToWorld(game, worldID);
        StartSpeedUps(game);
        for (int x = 0; x <= kGaps; ++x) {
            for (int z = 0; z <= kGaps; ++z) {
                const Vec3 point = glm::mix(kPanMin, kPanMax, Vec3(x, 0, z) / float(kGaps));
                AimCamera(game, point, kWidestView);
                const std::size_t triangles = display.Show().Total().triangles;
                if (triangles > busiest.triangles) busiest = {triangles, worldID, point};
            }
        }
    }
    return busiest;
}

/// The frames are spread over a minute of play. The counters are the highest of any, and take in
/// the shadow pass and the interface.
void RenderFrame(benchmark::State& state) {
    Display display;
    static const Sight sight = FindBusiestSight(display);
    GameDriver game{Timed(FullyUpgraded())};
    GoToWorld(game, sight.worldID);
    StartSpeedUps(game);
    AimCamera(game, sight.point, kWidestView);
    display.Show();

    const auto keepHighest = [&](const char* counter, std::size_t count) {
        state.counters[counter] = std::max(state.counters[counter].value, double(count));
    };
    double cpuSeconds = 0;
    for (auto _ : state) {
        game.Run(0.5f);
        const double cpuBefore = CpuSeconds();
        FrameStats stats;
        state.SetIterationTime(SecondsFor([&] { stats = display.Show(); }));
        cpuSeconds += CpuSeconds() - cpuBefore;
        keepHighest("draw_calls", stats.Total().drawCalls);
        keepHighest("triangles", stats.Total().triangles);
        keepHighest("in_shadow_pass", stats.shadows.triangles);
    }
    state.counters["cpu_ms"] = {cpuSeconds * 1000, benchmark::Counter::kAvgIterations};
    ExpectSpeedUps();
    state.SetLabel(
        fmt::format("world {} at ({:.0f}, {:.0f})", sight.worldID, sight.point.x, sight.point.z));
}
BENCHMARK(RenderFrame)
    ->Name("RenderFrame/maxed")
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

FreshProcess::Figures StartUp() {
    Display display;
    GameSetup setup = Timed(FullyUpgraded());
    setup.skipLoading = false;
    GameDriver game{setup};
    const auto& open = WindowMgr::OpenList();
    while (std::ranges::count(open, TypeName<MainWindow>()) == 0) {
        const auto nextFrame = std::chrono::steady_clock::now() + 1'000'000us / kFrameRate;
        game.Step();
        display.Show();
        std::this_thread::sleep_until(nextFrame);
    }
    return {{"drawn_at", WallSeconds()}, {"cpu_ms", CpuSeconds() * 1000}};
}
const FreshProcess kFirstFrame{"start", StartUp};

/// From before the process exists, with a late-game save, drawing the loading window on the way.
void ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        const double start = WallSeconds();
        FreshProcess::Figures figures = kFirstFrame.Run();
        state.SetIterationTime(figures["drawn_at"] - start);
        state.counters["cpu_ms"] = figures["cpu_ms"];
    }
}
BENCHMARK(ColdStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The desktop's own loop and services, on the display if there is one.
FreshProcess::Figures IdleOutOfFocus() {
    if (!SDL_getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const TempFolder save;
    DesktopHost host{{.assetFolder = ShippedAssets(),
                      .saveFolder = save.Path(),
                      .services = MakeDesktopServices(),
                      .log = [](LogLevel, std::string_view) {}}};
    double share = 0;
    std::thread player{[&] {
        std::this_thread::sleep_for(3s);
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&event);
        std::this_thread::sleep_for(1s);
        const double before = CpuSeconds();
        const double seconds = SecondsFor([] { std::this_thread::sleep_for(3s); });
        share = (CpuSeconds() - before) / seconds;
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }};
    host.Run("Scenes/Start");
    player.join();
    return {{"cpu_percent", share * 100}};
}
const FreshProcess kOutOfFocus{"unfocused", IdleOutOfFocus};

void Unfocused(benchmark::State& state) {
    for (auto _ : state) state.counters["cpu_percent"] = kOutOfFocus.Run()["cpu_percent"];
}
BENCHMARK(Unfocused)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ham

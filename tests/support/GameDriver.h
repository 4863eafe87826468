#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "framework/core/SendType.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace ham {

class Node;

/// Fails the running test. Each program that uses GameDriver defines it.
void ReportFailure(const std::string& what);

/// The folder of the assets, beside the program.
std::string ShippedAssets();

/// A wall clock that moves only when it is told to.
class FakeClock final : public Clock {
public:
    UtcTime UtcNow() const override { return std::chrono::floor<std::chrono::milliseconds>(now); }
    std::chrono::seconds UtcOffset() const override { return offset; }

    /// A Sunday, at ten in the morning.
    std::chrono::sys_time<std::chrono::microseconds> now =
        std::chrono::sys_days{std::chrono::year{2024} / 1 / 14} + std::chrono::hours{10};
    std::chrono::seconds offset{0};
};

/// How a driven game starts.
struct GameSetup {
    /// What the store holds at the first start.
    std::map<std::string, std::variant<int, float, std::string>> save;
    /// Assets that differ from the shipped ones, by file; no content removes the file.
    std::map<std::string, std::optional<std::string>> assets;
    /// Pieces of the error lines that are expected.
    std::vector<std::string> expectedErrors;
    /// The template that the run begins with; none for a bare engine.
    std::string scene = "Scenes/Start";
    /// Whether each start steps on until the game is being played and the loading screen has gone.
    bool skipLoading = true;
    FakeClock clock;
    ServiceScript services;
    uint32_t seed = 1;
    /// A small phone's, which the tests' pixels are written for. The game's tests hold on a common
    /// phone's 1080 x 1920 as well, and those of pressing at a player's pace play on both.
    Vec2 screen{540, 960};
    float frameTime = 1.0f / 60;
    /// Whether the driver hears every message of the game, as CrashAt and MessagesSent need. The
    /// benchmarks clear it, so as to time the game's own work alone.
    bool hearMessages = true;

    GameSetup With(const std::string& key, std::variant<int, float, std::string> value) const {
        GameSetup changed = *this;
        changed.save[key] = std::move(value);
        return changed;
    }
};

/// The engine alone, with an empty scene.
inline GameSetup EmptyScene() {
    return {.scene = ""};
}

/// A player who has been through the tutorial, has signed in today and has seen the rating prompt,
/// so that no window opens unasked.
GameSetup AfterTutorial();

/// Plays the real game without a screen, in simulated time. An error in the log is a failure
/// unless it is expected, and so is an expected error that never comes.
class GameDriver {
public:
    explicit GameDriver(GameSetup setup = {});
    ~GameDriver();

    // Time. The wall clock moves with the frames.

    void Step(int frames = 1);
    void Run(float seconds);
    /// False when `seconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
    void SetFrameTime(float seconds) { m_setup.frameTime = seconds; }
    /// Calls `watch` after each frame from now on; it must not step. None stops the watching.
    void WatchFrames(std::function<void()> watch) { m_watch = std::move(watch); }
    FakeClock& WallClock() { return *m_clock; }
    /// The length of all frames so far, over all starts.
    double SecondsPlayed() const { return m_secondsPlayed; }

    // Fingers, at screen pixels. Each call steps the frames that it needs.

    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release();
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Two fingers about the middle of the screen, whose distance changes by `factor`.
    void Pinch(float factor, float seconds = 0.3f);
    void PressKey(char key);

    // Fingers on nodes: interface elements, or objects with a collider.

    /// The middle of the node on the screen.
    Vec2 PixelOf(const Node* node) const;
    /// Whether a press there would reach the node, and not something that covers it.
    bool CanTap(const Node* node) const;
    /// Steps until a press there would be taken, as a player waits a moment for what has just
    /// come, gone or moved; false when it never is. A hidden node needs no waiting.
    [[nodiscard]] bool AwaitSettled(const Node* node);
    [[nodiscard]] bool AwaitSettled(Vec2 pixel);
    /// These two fail the test, and do nothing, when it would not. Like a player, they first wait
    /// for what lies there to settle.
    void Press(const Node* node);
    void Tap(const Node* node);

    // Windows, by class. A path that the window lacks is a failure.

    template <class Window>
    bool IsOpen() const {
        return IsOpen(TypeName<Window>());
    }

    /// With no path, the window's own node.
    template <class Window>
    Node* Find(std::string_view path = "") const {
        return Find(TypeName<Window>(), path);
    }

    template <class Window>
    std::string Text(std::string_view path) const {
        return Text(Find<Window>(path));
    }

    /// Lets the windows come to rest, then taps for real: a hidden or covered node is a failure.
    template <class Window>
    void Tap(std::string_view path) {
        SettleWindows();
        Tap(Find<Window>(path));
    }

    /// Steps until no window is opening or closing.
    void SettleWindows();
    /// What the node's label says.
    std::string Text(const Node* node) const;
    /// What the toast says; empty when none is up.
    std::string Toast() const;
    /// In the current world's purse.
    double Coins() const;

    // The app's life

    /// Loses focus and pauses, lets `away` pass on the wall clock, and comes back.
    void PauseFor(std::chrono::seconds away);
    /// Quits, lets `away` pass on the wall clock, and starts again on the same save.
    void RestartAfter(std::chrono::seconds away = {});
    /// Ends the run as a kill does, with no chance to save and no write that still waits, then
    /// starts again on what the disk holds.
    void KillAndRestart();
    /// Loses focus and pauses, and the system ends it in the background after `away`; then it
    /// starts again on the same save.
    void PauseAndKill(std::chrono::seconds away = {});
    /// The crash catcher reports a crash, which has its last words; then the game starts again.
    void CrashAndRestart();
    /// The crash catcher reports a crash and has its last words, and from then on nothing more
    /// reaches the disk, though what was running goes on in memory as a dying process may. A
    /// listener may call it; KillAndRestart then starts again on what the disk holds.
    void Crash();
    /// The `nth` message from now on (from 1), of `type` or of any kind, crashes the game as Crash
    /// does, in a listener that hears it before the game's own ones. It needs `hearMessages`.
    void CrashAt(int nth, std::optional<SendType> type = {});
    /// Whether the game has crashed since it last started.
    bool HasCrashed() const;
    /// The message in whose listener it did, if it was one that CrashAt armed.
    std::optional<SendType> CrashedOn() const;
    /// The messages of every kind that have gone out since the game last started; it needs
    /// `hearMessages`.
    int MessagesSent() const;
    /// Waits, in real time, until the disk holds the last save that the game gave the store, as
    /// the moment after a frame lets the store's thread write it. False when it has not come
    /// within a few seconds.
    [[nodiscard]] bool AwaitDisk() const;
    const std::string& SaveFolder() const { return m_saveFolder.Path(); }

    /// The services: their script, and what they have been asked.
    FakeServices& Fakes() { return m_fakes; }

    // The log

    void ExpectError(std::string piece) {
        const std::lock_guard lock{m_logMutex};
        m_expected.push_back({std::move(piece)});
    }
    /// How many lines of any level have held `piece`, over all starts.
    int CountLog(std::string_view piece) const;

    /// Puts an object written in YAML into the scene.
    Node* Spawn(const std::string& yaml, Node* parent = nullptr);

private:
    struct Fuse;

    struct ExpectedError {
        std::string piece;
        bool seen = false;
    };

    std::string PrepareAssets();
    void Launch();
    void Start();
    void Restart();
    void OnLog(LogLevel level, std::string_view line);
    void OnMessage(SendType type);
    bool IsOpen(const std::string& window) const;
    Node* Find(const std::string& window, std::string_view path) const;
    bool ExpectTappable(const Node* node) const;
    int FramesIn(float seconds) const;

    GameSetup m_setup;
    FakeServices m_fakes{m_setup.services};
    TempFolder m_saveFolder;
    std::optional<TempFolder> m_changedAssets;
    std::string m_assetFolder;
    std::shared_ptr<FakeClock> m_clock;
    /// Each distinct line with how often it came.
    std::map<std::string, int, std::less<>> m_log;
    std::vector<ExpectedError> m_expected;
    /// Guards the two above.
    mutable std::mutex m_logMutex;
    Vec2 m_finger{0};
    std::function<void()> m_watch;
    double m_secondsPlayed = 0;
    std::unique_ptr<App> m_app;
    /// Hears every message of the run when the setup asks for it; made again at each start.
    std::unique_ptr<Fuse> m_fuse;
};

}  // namespace ham

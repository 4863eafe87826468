/*
 * Runs the whole game in-process for tests, with a fake clock, fake services, a save folder of its
 * own and simulated fingers. Launch() builds the App and Start() puts the scene in; a restart
 * repeats both over the same save folder, clock and record. Time passes through Step(), which
 * input calls also use, so each press, move or release takes a frame. Node-based taps first wait
 * for windows to settle and check what would receive them. Errors in the log fail the test unless
 * announced, and a message count can set off a simulated crash.
 */
#include "support/GameDriver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/core/File.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/PluginBridge.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/BattleMgr.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/ui/LoadingWindow.h"
#include "framework/ui/QJMsgTipWindow.h"

namespace ham {

namespace fs = std::filesystem;

namespace {

/// The button, picture or collider that gets a press at this pixel.
const Node* Receiver(Vec2 pixel) {
    // The interface is asked first, as it lies over the world; colliders count only where no
    // interface node is hit. A hit that no ancestor or handler claims is returned itself, since it
    // still blocks the press.
    if (Node* hit = UiSystem::Instance().Raycast(pixel)) {
        const Node* target = UiEvents::PressTarget(hit);
        return target ? target : hit;
    }
    const BoxCollider* collider = BoxCollider::Pick(pixel);
    return collider ? collider->GetNode() : nullptr;
}

bool AnyWindowMoves() {
    return std::ranges::any_of(Scene::Instance().Root()->GetAllBelow<BaseWindow>(),
                               &BaseWindow::IsAnimating);
}

}  // namespace

// Counts messages and holds the countdown to a crash. Each launch makes a new one, so the counts
// start at zero and a countdown set earlier is gone.
struct GameDriver::Fuse : Tracked {
    int sent = 0;
    /// Messages to go before the crash; none while it is not armed.
    std::optional<int> left;
    std::optional<SendType> only;
    bool crashed = false;
    std::optional<SendType> crashedOn;
};

std::string ShippedAssets() {
    // Linux links this path to the running program, so the assets are found beside it whatever the
    // working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

GameSetup AfterTutorial() {
    return {.save = {{"TutorialID", 2},
                     {"GameCount", 1},
                     {"SignInDay", 1},
                     {"LastSignedTime", DateText(FakeClock{}.Today())},
                     {"RateCount", 1}}};
}

GameDriver::GameDriver(GameSetup setup)
    : m_setup(std::move(setup)), m_clock(std::make_shared<FakeClock>(m_setup.clock)) {
    // Must come before Launch(), which may already log an expected error.
    for (const std::string& piece : m_setup.expectedErrors) ExpectError(piece);
    m_assetFolder = PrepareAssets();
    Launch();

    // The save goes in between Launch() and Start(): Prefs belongs to the running app, and the
    // scene must find the values in place when it starts.
    Prefs& prefs = Prefs::Instance();
    for (const auto& [key, value] : m_setup.save) {
        if (const auto* number = std::get_if<int>(&value)) prefs.SetInt(key, *number);
        if (const auto* number = std::get_if<float>(&value)) prefs.SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
    }
    // Also written to disk, so that a kill before the game's first save still restarts from this
    // state.
    if (!m_setup.save.empty()) m_saveFolder.Write("prefs.json", prefs.ToJson());
    Start();
}

GameDriver::~GameDriver() {
    m_fuse.reset();
    // The app goes before the expected errors are checked, so that errors logged during its
    // teardown still count.
    m_app.reset();
    for (const ExpectedError& error : m_expected) {
        if (!error.seen) ReportFailure("The expected error never came: " + error.piece);
    }
}

std::string GameDriver::PrepareAssets() {
    const fs::path shipped = ShippedAssets();
    // Without changes the shipped folder is used as it is; otherwise the whole of it is copied, so
    // that a test never alters the shared files.
    if (m_setup.assets.empty()) return shipped;

    const std::string& folder = m_changedAssets.emplace().Path();
    fs::copy(shipped, folder, fs::copy_options::recursive);
    for (const auto& [file, content] : m_setup.assets) {
        // An entry without content removes the file, to play a missing asset.
        if (content) {
            m_changedAssets->Write(file, *content);
        } else {
            fs::remove(fs::path(folder) / file);
        }
    }
    return folder;
}

void GameDriver::Launch() {
    // The old app has to be gone before the new one is built; a plain assignment would construct
    // the second while the first still lives.
    m_app.reset();
    // The seed goes up with each launch: a setup with seed 5 restarts with 6, so runs differ from
    // each other yet repeat exactly from test to test.
    m_app = std::make_unique<App>(AppConfig{
        .assetFolder = m_assetFolder,
        .saveFolder = m_saveFolder.Path(),
        .clock = m_clock,
        .randomSeed = m_setup.seed++,
        .services = m_fakes.Connect(),
        .log = [this](LogLevel level, std::string_view line) { OnLog(level, line); },
    });
    Screen::Instance().size = m_setup.screen;
    m_fuse = std::make_unique<Fuse>();
    if (!m_setup.hearMessages) return;
    // Before anything of the game, so as to hear each message first.
    for (int type = 1; type <= static_cast<int>(kLastSendType); ++type) {
        Send::RegisterMsg(static_cast<SendType>(type), m_fuse.get(),
                          [this, type] { OnMessage(static_cast<SendType>(type)); });
    }
}

void GameDriver::Start() {
    if (m_setup.scene.empty()) return;
    Scene::Instance().Instantiate(m_setup.scene);
    // The loading screen covers the plant until it has faded out.
    const auto playing = [] {
        return BattleMgr::Instance().State() == BattleState::Game &&
               !LoadingWindow::Instance().IsAnimating();
    };
    // Without skipLoading the driver returns at once, with the loading screen still to be played.
    if (!m_setup.skipLoading) return;
    if (!RunUntil(playing)) ReportFailure("The game never finished loading");
}

void GameDriver::OnLog(LogLevel level, std::string_view line) {
    // The store's writer logs from a thread of its own.
    const std::lock_guard lock{m_logMutex};
    // Each repeat is counted for CountLog(), but an unexpected error fails the test only the first
    // time its line appears.
    const bool first = m_log[std::string(line)]++ == 0;
    if (level != LogLevel::Error) return;

    bool expected = false;
    // Goes through the whole list without stopping, as one line may satisfy several expected
    // pieces.
    for (ExpectedError& error : m_expected) {
        if (line.find(error.piece) != std::string_view::npos) expected = error.seen = true;
    }
    if (!expected && first) ReportFailure("Error in the log: " + std::string(line));
}

int GameDriver::CountLog(std::string_view piece) const {
    const std::lock_guard lock{m_logMutex};
    int count = 0;
    for (const auto& [line, times] : m_log) {
        // Adds up repeats and differing lines alike, over all launches of this driver.
        if (line.find(piece) != std::string::npos) count += times;
    }
    return count;
}

int GameDriver::FramesIn(float seconds) const {
    // Rounds to the nearest frame but never below one: with frames of 0.02 s, 0.4 s makes 20
    // frames and 0.001 s still makes 1.
    return std::max(1, static_cast<int>(std::lround(seconds / m_setup.frameTime)));
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the app steps, so the frame already sees its new time; the
        // watcher then sees the finished frame.
        m_clock->now += std::chrono::microseconds{std::lround(m_setup.frameTime * 1e6)};
        m_secondsPlayed += m_setup.frameTime;
        m_app->Step(m_setup.frameTime);
        if (m_watch) m_watch();
    }
}

void GameDriver::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: three frames allow
    // four tests. A condition that already holds costs no time.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void GameDriver::Press(Vec2 pixel) {
    // The position is remembered because Release() takes none and lifts the finger where it last
    // was.
    Input::Instance().Press(0, m_finger = pixel);
    Step();
}

void GameDriver::MoveTo(Vec2 pixel) {
    Input::Instance().Move(0, m_finger = pixel);
    Step();
}

void GameDriver::Release() {
    Input::Instance().Release(0, m_finger);
    Step();
}

void GameDriver::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    const int frames = FramesIn(seconds);
    // Starts at 1, as the press has already reported `from`, and ends exactly on `to`.
    for (int i = 1; i <= frames; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / frames));
    Release();
}

void GameDriver::Pinch(float factor, float seconds) {
    const Vec2 middle = Screen::Instance().size / 2.0f;
    const auto both = [&](void (Input::*report)(int, Vec2), float spread) {
        // The fingers lie level on both sides of the centre. On a screen 1000 wide they start at
        // 375 and 625; a factor of 2 takes them to 250 and 750. Both are reported before the step,
        // so the game sees them move in the same frame.
        const Vec2 reach{middle.x / 4 * spread, 0};
        (Input::Instance().*report)(0, middle - reach);
        (Input::Instance().*report)(1, middle + reach);
        Step();
    };
    both(&Input::Press, 1);
    const int frames = FramesIn(seconds);
    for (int i = 1; i <= frames; ++i) {
        both(&Input::Move, std::lerp(1.0f, factor, static_cast<float>(i) / frames));
    }
    both(&Input::Release, factor);
}

void GameDriver::PressKey(char key) {
    Input::Instance().PressKey(key);
    Step();
}

Vec2 GameDriver::PixelOf(const Node* node) const {
    UiSystem& ui = UiSystem::Instance();
    // Brings the layout up to date first, as nodes may have moved since the last frame.
    ui.UpdateLayout();
    // Interface nodes give the centre of their box. World nodes are projected through the camera,
    // by the centre of their collider if they have one, since that is what a press must hit.
    if (ui.PlacementOf(*node) || !Camera::Main()) return ui.ScreenBoxOf(*node).Center();
    const auto* collider = node->Get<BoxCollider>();
    return Camera::Main()->WorldToScreen(collider ? collider->WorldCenter() : node->Position());
}

bool GameDriver::CanTap(const Node* node) const {
    if (!node || !node->IsActiveInScene()) return false;
    const Vec2 pixel = PixelOf(node);
    if (!Box{Vec2(0), Screen::Instance().size}.Contains(pixel)) return false;
    const Node* receiver = Receiver(pixel);
    // The receiver may be the node or something inside it. A label inside a button therefore does
    // not count as tappable when the button takes the press; aim at the button.
    return receiver && receiver->IsWithin(node);
}

bool GameDriver::ExpectTappable(const Node* node) const {
    if (CanTap(node)) return true;
    if (!node) {
        ReportFailure("There is no such node to tap");
    } else if (!node->IsActiveInScene()) {
        ReportFailure(node->FullPath() + " is hidden");
    } else {
        const Vec2 pixel = PixelOf(node);
        const Node* receiver = Receiver(pixel);
        ReportFailure(fmt::format("A tap on {} at ({:.0f}, {:.0f}) reaches {}", node->FullPath(),
                                  pixel.x, pixel.y, receiver ? receiver->FullPath() : "nothing"));
    }
    return false;
}

bool GameDriver::AwaitSettled(const Node* node) {
    const Handle<const Node> aim = node;
    return RunUntil(
        [&] {
            // A null or hidden node ends the wait at once as settled, and leaves the failure to
            // ExpectTappable(), which can name the reason. The pixel is worked out anew on each
            // test, as the node may be moving.
            return !aim || !aim->IsActiveInScene() ||
                   (!AnyWindowMoves() && !PressGuard::Instance().Refuses(PixelOf(aim)));
        },
        1);
}

bool GameDriver::AwaitSettled(Vec2 pixel) {
    return RunUntil([&] { return !AnyWindowMoves() && !PressGuard::Instance().Refuses(pixel); }, 1);
}

void GameDriver::Press(const Node* node) {
    // Reports but goes on: the press still happens if the node can be reached. A null node never
    // gets to this message, since AwaitSettled() accepts it.
    if (!AwaitSettled(node)) ReportFailure(node->FullPath() + " never came to rest");
    if (ExpectTappable(node)) Press(PixelOf(node));
}

void GameDriver::Tap(const Node* node) {
    if (!AwaitSettled(node)) ReportFailure(node->FullPath() + " never came to rest");
    if (ExpectTappable(node)) Tap(PixelOf(node));
}

bool GameDriver::IsOpen(const std::string& window) const {
    return std::ranges::count(WindowMgr::OpenList(), window) > 0;
}

Node* GameDriver::Find(const std::string& window, std::string_view path) const {
    const BaseWindow* found = WindowMgr::GetWindow(window);
    if (!found) return nullptr;
    return path.empty() ? found->GetNode() : Util::GetChildControl(found->GetNode(), path);
}

void GameDriver::SettleWindows() {
    // A player waits, too, until what has just come or gone takes presses.
    const auto atRest = [] { return !AnyWindowMoves() && PressGuard::Instance().IsQuiet(); };
    if (!RunUntil(atRest, 5)) ReportFailure("The windows never came to rest");
}

std::string GameDriver::Text(const Node* node) const {
    const Label* label = node ? node->Get<Label>() : nullptr;
    // A node without a label is a failure, whereas a null node just gives an empty text.
    if (node && !label) ReportFailure(node->FullPath() + " has no label");
    return label ? label->Text() : "";
}

std::string GameDriver::Toast() const {
    return IsOpen<QJMsgTipWindow>() ? Text<QJMsgTipWindow>("Root/imgBG/txtTitle") : "";
}

double GameDriver::Coins() const {
    return CurrencyMgr::Instance().GetCoin();
}

void GameDriver::PauseFor(std::chrono::seconds away) {
    // Focus goes before the pause and returns after it. The clock jumps in between without a
    // frame, so the game sees the absence as one leap on resuming.
    m_app->SetFocused(false);
    m_app->SetPaused(true);
    m_clock->now += away;
    m_app->SetPaused(false);
    m_app->SetFocused(true);
    Step();
}

void GameDriver::RestartAfter(std::chrono::seconds away) {
    // Quits before the clock moves, so that whatever the game does on quitting happens at the time
    // of leaving.
    m_app->Quit();
    m_clock->now += away;
    Restart();
}

void GameDriver::KillAndRestart() {
    // As the system ends a process: the write under way lands or not, one that waits never does,
    // and nothing that the teardown would write reaches the disk.
    Prefs::Instance().Abandon();
    Restart();
}

void GameDriver::Restart() {
    Launch();
    Start();
}

// The game is told of the pause but neither resumes nor quits, so only what it saved up to then
// can survive.
void GameDriver::PauseAndKill(std::chrono::seconds away) {
    m_app->SetFocused(false);
    m_app->SetPaused(true);
    m_clock->now += away;
    KillAndRestart();
}

bool GameDriver::AwaitDisk() const {
    // Null means that nothing was handed over for writing, so there is nothing to wait for.
    const std::shared_ptr<const std::string> given = Prefs::Instance().LastGiven();
    if (!given) return true;
    const std::string file = SaveFolder() + "/prefs.json";
    // Real time, not the fake clock: no frame is stepped here, and the write is awaited while the
    // game stands still.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{10};
    while (ReadFile(file) != *given) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

void GameDriver::CrashAndRestart() {
    Crash();
    KillAndRestart();
}

void GameDriver::Crash() {
    // Marked and disarmed before the signal goes out, so that messages sent by its listeners
    // cannot set off a second crash.
    m_fuse->crashed = true;
    m_fuse->left.reset();
    Services::Current().plugins->called.Emit(CrashPlugin::kOnFatalSignal);
    // Comes after the signal, so its listeners run while saving still works; whatever the game
    // tries to save later in the same frame is dropped.
    Prefs::Instance().Abandon();
}

void GameDriver::CrashAt(int nth, std::optional<SendType> type) {
    if (!m_setup.hearMessages) ReportFailure("CrashAt needs a game whose messages are heard");
    // Counts from this call, not from the launch: 1 means the next matching message. Without a
    // type every message counts.
    m_fuse->left = nth;
    m_fuse->only = type;
}

bool GameDriver::HasCrashed() const {
    return m_fuse->crashed;
}

std::optional<SendType> GameDriver::CrashedOn() const {
    return m_fuse->crashedOn;
}

int GameDriver::MessagesSent() const {
    if (!m_setup.hearMessages) ReportFailure("MessagesSent needs a game whose messages are heard");
    return m_fuse->sent;
}

void GameDriver::OnMessage(SendType type) {
    ++m_fuse->sent;
    // A message of another type still adds to `sent` but leaves the countdown alone. With 2 left
    // for one type, its first message makes it 1 and its second makes it 0 and crashes.
    if (!m_fuse->left || (m_fuse->only && *m_fuse->only != type)) return;
    if (--*m_fuse->left > 0) return;
    m_fuse->crashedOn = type;
    Crash();
}

Node* GameDriver::Spawn(const std::string& yaml, Node* parent) {
    // The text is parsed as a template and then instantiated, like the game's own; null comes back
    // if it cannot be parsed.
    const Node* original = Resources::Instance().ParseTemplate(yaml, "Spawned");
    return original ? Scene::Instance().Instantiate(*original, parent) : nullptr;
}

}  // namespace ham

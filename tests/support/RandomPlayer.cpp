/*
 * Plays the game by drawing weighted deeds from one seeded generator, with a watchdog checking the
 * game after each deed that is carried out. The seed settles the save, the screen and whether the
 * player may restart. Play repeats Act until its time is up, goes back to the main screen, adds
 * the watchdog's figures to the tally and begins a new run with a new watchdog. The draws here
 * share m_random, so adding, removing or reordering one changes everything that a seed does
 * afterwards.
 */
#include "support/RandomPlayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/ui/MainWindow.h"
#include "support/Plant.h"
#include "world/scene/ClickProxy.h"
#include "world/scene/WorldMgr.h"
#include "world/scene/WorldWindow.h"

namespace ham {
namespace {

using std::chrono::seconds;

// KindOf casts a remainder to this enum, so the number of entries must equal
// RandomPlayer::kSaveKinds.
enum class SaveKind { FirstStart, Empty, MidGame, Rich, Complete };

constexpr std::array kScreens{Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}};
constexpr float kShortestFrame = 1.0f / 240;
constexpr float kLongestFrame = 1.0f / 3;
constexpr float kWeek = 7 * 24 * 3600;
/// Enough for the whole tutorial.
constexpr double kLongestWayBack = 600;
/// In less time than this the pools and windows are still filling.
constexpr double kSettlingTime = 3600;
/// In pixels, about the middle of a building that has something else in front of it.
constexpr float kNear = 100;
constexpr size_t kDeedsRemembered = 12;

/// Windows that no control opens.
constexpr std::array kBackRooms{"SettingWindow",      "ResearchWindow", "ManagerPositionWindow",
                                "MissionWindow",      "NoAdPlusWindow", "NoAdWindow",
                                "OfficeUpgradeWindow"};

SaveKind KindOf(uint32_t seed) {
    return static_cast<SaveKind>(seed % RandomPlayer::kSaveKinds);
}

GameSetup WithWealth(GameSetup setup, double coins, int diamonds) {
    for (const int world : {1, 2, 3}) {
        // Written out without an exponent: 5e4 becomes "50000".
        setup.save[Util::GetSaveKey("Gold", world)] = fmt::format("{:.0f}", coins);
    }
    return setup.With("Diamond", diamonds);
}

/// Each level at random, so that any stage of the plant may be the one that holds up the rest.
GameSetup Lopsided(std::mt19937& random) {
    GameSetup setup = FullyUpgraded();
    for (auto& [key, value] : setup.save) {
        // Only keys that begin with a digit are changed; the rest of the save stays as it was.
        if (!std::isdigit(key.front())) continue;
        const bool isCount = key.ends_with("Count") || key.ends_with("Lv");
        // Counts come out from 1 to 4. Other levels are drawn half the time from 1 to 5 and half
        // the time from 1 to 80, so that low levels stay common beside high ones.
        value = static_cast<int>(1 + random() % (isCount ? 4 : random() % 2 ? 5 : 80));
    }
    return setup;
}

GameSetup SaveFor(SaveKind kind, std::mt19937& random) {
    switch (kind) {
        case SaveKind::FirstStart: return {};
        case SaveKind::Empty: return AfterTutorial();
        case SaveKind::MidGame: return WithWealth(Lopsided(random), 5e4, 200);
        case SaveKind::Rich: return WithWealth(AfterTutorial(), 1e30, 1'000'000);
        case SaveKind::Complete: return WithWealth(FullyUpgraded(), 1e12, 5000);
    }
    return {};
}

GameSetup SetupFor(uint32_t seed, std::mt19937& random) {
    GameSetup setup = SaveFor(KindOf(seed), random);
    setup.seed = seed;
    // Three screens and five kinds of save have no common factor, so any fifteen consecutive seeds
    // pair each screen with each kind. Seed 7 gets a MidGame save (7 % 5 = 2) on the second screen
    // (7 % 3 = 1).
    setup.screen = kScreens[seed % kScreens.size()];
    return setup;
}

/// The window that was opened last, the main screen and the toast aside.
Node* FrontWindow() {
    Node* front = nullptr;
    for (const std::string& name : WindowMgr::OpenList()) {
        if (name == "MainWindow" || name == "QJMsgTipWindow") continue;
        front = WindowMgr::GetWindow(name)->GetNode();
    }
    return front;
}

// Leaving out the first letter matches both "Close" and "close".
bool Closes(const Node* button) {
    return button->Name().find("lose") != std::string::npos;
}

}  // namespace

// Settled players come in blocks of five seeds: 0 to 4 may restart, 5 to 9 may not, since 7 / 5 %
// 2 = 1. SetupFor draws from m_random, so the class must go on declaring m_random before m_game.
RandomPlayer::RandomPlayer(uint32_t seed)
    : m_seed(seed),
      m_random(seed),
      m_settled(seed / kSaveKinds % 2 == 1),
      m_game(SetupFor(seed, m_random)) {
    BeginRun();
}

const RandomPlayer::Tally& RandomPlayer::Play(double duration) {
    const double end = m_game.SecondsPlayed() + duration;
    while (m_game.SecondsPlayed() < end) Act();
    ReturnToMainScreen();
    // Levels are expected to flatten only where everything is bought, nothing restarts and the
    // play was long enough. The check must come before BeginRun, which replaces the watchdog that
    // saw the run.
    if (KindOf(m_seed) == SaveKind::Complete && m_settled && duration >= kSettlingTime) {
        m_watchdog->CheckLevelledOff();
    }
    // Closing the run and opening another lets Play be called again without counting the same
    // sales twice; m_tally goes on adding up over the calls.
    EndRun();
    BeginRun();
    return m_tally;
}

std::string RandomPlayer::Describe() const {
    return fmt::format("seed {} at {:.1f} s, after:\n  {}", m_seed, m_game.SecondsPlayed(),
                       fmt::join(m_latest, "\n  "));
}

void RandomPlayer::Act() {
    // The weights are relative. They add up to 2544, so a button press comes up in about 39 of 100
    // draws, and leaving the game alone less than once in a thousand.
    static constexpr Deed kDeeds[] = {
        {"press a button", 1000, &RandomPlayer::PressButton},
        {"press in the plant", 300, &RandomPlayer::PressInPlant},
        {"press anywhere", 150, &RandomPlayer::PressAnywhere},
        {"hold", 50, &RandomPlayer::HoldThroughAnother},
        {"drag", 150, &RandomPlayer::Drag},
        {"pinch", 50, &RandomPlayer::Pinch},
        {"wait", 600, &RandomPlayer::Wait},
        {"leave alone", 2, &RandomPlayer::LeaveAlone},
        {"go back", 60, &RandomPlayer::ReturnToMainScreen},
        {"switch world", 3, &RandomPlayer::SwitchWorld},
        {"open a back room", 15, &RandomPlayer::OpenBackRoom},
        {"change frame time", 100, &RandomPlayer::ChangeFrameTime},
        {"pause", 15, &RandomPlayer::Pause},
        {"restart", 4, &RandomPlayer::Restart},
        {"move the clock", 15, &RandomPlayer::MoveClock},
        {"change ads", 30, &RandomPlayer::ChangeAds},
    };
    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    int lot = Below(total);
    // The lot is counted down through the table: 1299 less 1000 leaves 299, less 300 gives -1,
    // which picks the press in the plant. As the lot starts below the total, some deed always
    // brings it under zero and the iterator can be dereferenced.
    const Deed& deed =
        *std::ranges::find_if(kDeeds, [&](auto& d) { return (lot -= d.weight) < 0; });
    if (deed.act == &RandomPlayer::Restart && m_settled) return;

    ++m_tally.deeds[deed.name];
    // Noted before the deed runs, so that Describe names the one during which a failure came.
    Note(deed.name);
    (this->*deed.act)();
    Observe();
}

void RandomPlayer::Observe() {
    m_watchdog->Check();
    m_tally.windows.insert(WindowMgr::OpenList().begin(), WindowMgr::OpenList().end());
    // Emptied after the check, so that the records hold only what came since the last look and do
    // not grow over a long play.
    m_game.Fakes().calls.clear();
    m_game.Fakes().revenue.clear();
}

void RandomPlayer::Note(const std::string& what) {
    m_latest.push_back(fmt::format("{:.2f} {}", m_game.SecondsPlayed(), what));
    if (m_latest.size() > kDeedsRemembered) m_latest.pop_front();
}

// Fingers

void RandomPlayer::PressButton() {
    const Handle<Node> button = ChooseButton(ButtonsInReach(Scene::Instance().Root()));
    if (m_settled && button && button->Name() == "Btn_go") return;
    if (!TryTap(button)) return;
    // An impatient finger lands on the same spot, whatever has come to be there.
    const Vec2 pixel = Input::Instance().PointerPosition();
    // One time in four, up to eleven more taps follow.
    for (int more = Below(4) == 0 ? Below(12) : 0; more > 0; --more) m_game.Tap(pixel);
    // One time in four no time passes here, so the next deed follows straight on the tap.
    if (Below(4) != 0) m_game.Run(Between(0.2f, 0.8f));
}

void RandomPlayer::PressInPlant() {
    if (FrontWindow()) return;
    std::vector<Node*> targets;
    Scene::Instance().Root()->Visit([&](Node& node) {
        if (!node.IsActiveInScene()) return;
        const bool isBubble = node.Get<Button>() && node.GetAbove<WorldCanvas>();
        if (isBubble || node.Get<ClickProxy>()) targets.push_back(&node);
    });
    if (targets.empty()) return;
    // A handle, because the target may be gone once the game has run on; it is tested again below.
    const Handle<Node> target = targets[Below(targets.size())];
    if (TryTap(target)) return;
    // As a mission does; drags that aim would fail whenever a window came up between them.
    Send::SendMsg(SendType::TryCameraLookPos, target->Position());
    m_game.Run(1.1f);
    if (!target || TryTap(target)) return;
    // Aims up to 100 pixels off in each direction to get past whatever covers the target. The
    // clamp matters because the target may still lie near or beyond the edge: an x of -30 becomes
    // 0.
    const Vec2 nearby =
        m_game.PixelOf(target) + Vec2{Between(-kNear, kNear), Between(-kNear, kNear)};
    m_game.Tap(glm::clamp(nearby, Vec2{0}, Screen::Instance().size));
}

void RandomPlayer::PressAnywhere() {
    m_game.Tap(AnyPixel());
}

void RandomPlayer::HoldThroughAnother() {
    const Node* button = ChooseButton(ButtonsInReach(Scene::Instance().Root()));
    // The first finger stays down while time passes, the game pauses or a second finger presses.
    // Each branch has to reach the Release at the end, or the following deeds would start with a
    // finger on the screen.
    m_game.Press(button ? m_game.PixelOf(button) : AnyPixel());
    const Vec2 second = AnyPixel();
    switch (Below(3)) {
        case 0: Wait(); break;
        case 1: Pause(); break;
        default:
            Input::Instance().Press(1, second);
            m_game.Run(Between(0, 0.5f));
            Input::Instance().Release(1, second);
    }
    m_game.Release();
}

void RandomPlayer::Drag() {
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    m_game.Drag(from, to, Between(0, 0.8f));
}

void RandomPlayer::Pinch() {
    if (Below(3) == 0) return Input::Instance().RollWheel(Between(-5, 5));
    // A factor of 0 is the extreme case, one pinch in ten. The others are as likely to shrink as
    // to enlarge, since 1 is the middle of 0.25 to 4 on a log scale.
    const float factor = Below(10) == 0 ? 0 : OnLogScale(0.25f, 4);
    m_game.Pinch(factor, Between(0, 0.5f));
}

void RandomPlayer::SwitchWorld() {
    ReturnToMainScreen();
    if (!TryTap(m_game.Find<MainWindow>("Root/Top/Btn_map"))) return;
    m_game.Run(0.5f);
    // An extra look, so that the window just opened enters the tally before the next tap can close
    // it.
    Observe();
    std::vector<Node*> buttons = ButtonsInReach(m_game.Find<WorldWindow>());
    // Without the closing buttons, the tap goes to something that the window offers rather than
    // out of it.
    std::erase_if(buttons, Closes);
    TryTap(ChooseButton(buttons));
}

void RandomPlayer::OpenBackRoom() {
    // FrontWindow is also null when not even the main window is open, hence the second test.
    if (FrontWindow() || !m_game.IsOpen<MainWindow>()) return;
    const std::string window = kBackRooms[Below(kBackRooms.size())];
    Note(window);
    WindowMgr::OpenWindow(window);
}

void RandomPlayer::ReturnToMainScreen() {
    const double deadline = m_game.SecondsPlayed() + kLongestWayBack;
    const auto arrived = [&] {
        return !FrontWindow() && m_game.CanTap(m_game.Find<MainWindow>("Root/Top/Btn_map"));
    };
    while (!arrived()) {
        if (m_game.SecondsPlayed() > deadline) {
            return ReportFailure(fmt::format("No way back to the main screen from {}",
                                             fmt::join(WindowMgr::OpenList(), ", ")));
        }
        // Gathered anew in each round, since nodes may come and go while the game runs.
        const std::vector<Node*> buttons = ButtonsInReach(Scene::Instance().Root());
        const auto closer = std::ranges::find_if(buttons, Closes);
        // A closing button in reach is pressed three times in four. Of the remaining rounds, a
        // third tap any pixel and the others press some button of those in reach, if a window is
        // open. The mix gets the player out of places where closing leads nowhere.
        if (closer != buttons.end() && Below(4) != 0) {  // the tutorial needs other presses
            TryTap(*closer);
        } else if (Below(3) == 0) {
            PressAnywhere();
        } else if (FrontWindow()) {
            TryTap(ChooseButton(buttons));
        }
        m_game.Run(0.4f);
        Observe();
    }
}

bool RandomPlayer::TryTap(const Node* node) {
    // Waiting for the node to settle takes time in which something may cover it, so it is asked
    // again whether it can be tapped.
    if (!m_game.CanTap(node) || !m_game.AwaitSettled(node) || !m_game.CanTap(node)) return false;
    const std::string path = node->FullPath();
    ++m_tally.presses[path];
    Note(path);
    m_game.Tap(node);
    return true;
}

// Draws twice and keeps the button with fewer presses; both draws may hit the same one. Of two
// buttons pressed 0 and 40 times, the fresh one is chosen unless both draws hit the other, so
// three times in four. A much-pressed button is never shut out.
Node* RandomPlayer::ChooseButton(const std::vector<Node*>& buttons) {
    if (buttons.empty()) return nullptr;
    Node* first = buttons[Below(buttons.size())];
    Node* second = buttons[Below(buttons.size())];
    const auto presses = [&](const Node* button) {
        const auto found = m_tally.presses.find(button->FullPath());
        return found == m_tally.presses.end() ? 0 : found->second;
    };
    return presses(first) <= presses(second) ? first : second;
}

std::vector<Node*> RandomPlayer::ButtonsInReach(Node* root) const {
    std::vector<Node*> buttons;
    root->Visit([&](Node& node) {
        if (!node.IsActiveInScene()) return;
        if (node.Get<Button>() || node.Get<PointerTrigger>()) buttons.push_back(&node);
    });
    std::erase_if(buttons, [&](const Node* button) { return !m_game.CanTap(button); });
    return buttons;
}

// Time and the world outside

void RandomPlayer::Wait() {
    // Half of these waits are shorter than 0.5 s, the middle of the range on a log scale.
    m_game.Run(OnLogScale(0.05f, 5));
}

void RandomPlayer::LeaveAlone() {
    const double end = m_game.SecondsPlayed() + Between(30, 300);
    // Short steps let the watchdog look on along the way and vary the frame time. The last step
    // may run past the end.
    while (m_game.SecondsPlayed() < end) {
        ChangeFrameTime();
        m_game.Run(5);
        Observe();
    }
}

void RandomPlayer::ChangeFrameTime() {
    // Drawn from a range wider than the limits and then clamped, so that the exact shortest and
    // longest frame each come up about once in 22 draws.
    const float any = OnLogScale(kShortestFrame * 0.8f, kLongestFrame * 1.25f);
    m_game.SetFrameTime(std::clamp(any, kShortestFrame, kLongestFrame));
}

void RandomPlayer::Pause() {
    m_game.PauseFor(seconds{std::lround(OnLogScale(1, kWeek))});
}

void RandomPlayer::Restart() {
    EndRun();
    if (Below(3) == 0) {
        m_game.KillAndRestart();
    } else {
        m_game.RestartAfter(seconds{std::lround(OnLogScale(1, kWeek))});
    }
    BeginRun();
}

void RandomPlayer::MoveClock() {
    FakeClock& clock = m_game.WallClock();
    // A whole number of hours from -12 to 12.
    if (Below(5) == 0) clock.offset = std::chrono::hours{Below(25) - 12};
    const seconds jump{std::lround(OnLogScale(1, 100 * kWeek))};
    // The clock goes back as often as forward, by anything from a second to 100 weeks.
    clock.now += Below(2) == 0 ? jump : -jump;
}

void RandomPlayer::ChangeAds() {
    ServiceScript& script = m_game.Fakes().script;
    script.fill = Below(4) != 0;
    // Silent follows FailsToShow in the enum and is therefore not drawn. Any ending added behind
    // FailsToShow would be left out too.
    script.ending = static_cast<AdEnding>(Below(static_cast<int>(AdEnding::FailsToShow) + 1));
    script.adSeconds = OnLogScale(0.05f, 10);
    script.endingGap = Below(2) == 0 ? 0 : OnLogScale(0.01f, 2);
}

void RandomPlayer::BeginRun() {
    // The emplace destroys the previous watchdog, so EndRun must have taken its figures first.
    Send::RegisterMsg(SendType::WorldChange, &m_watchdog.emplace(),
                      [this] { ++m_tally.worldSwitches; });
}

void RandomPlayer::EndRun() {
    m_tally.sales += m_watchdog->Sales();
    m_tally.peak.KeepPeak(m_watchdog->Peak());
}

// Chance

float RandomPlayer::Between(float low, float high) {
    // A float holds every whole number up to 2^20 exactly, so the fraction runs in even steps from
    // 0 to just under 1.
    constexpr int kSteps = 1 << 20;
    return std::lerp(low, high, static_cast<float>(Below(kSteps)) / kSteps);
}

// Both limits must be above zero. From 1 to 100, half of the draws fall below 10.
float RandomPlayer::OnLogScale(float low, float high) {
    return std::exp(Between(std::log(low), std::log(high)));
}

Vec2 RandomPlayer::AnyPixel() {
    return Screen::Instance().size * Vec2{Between(0, 1), Between(0, 1)};
}

}  // namespace ham

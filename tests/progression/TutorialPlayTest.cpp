/*
 * Plays the whole tutorial, mostly through TutorialPlayer, and watches that the guide stays clear
 * and cannot be derailed. Most tests pass Play a callback that runs along with it and either
 * checks the screen or disturbs the game: refusing the order, walking away or making random
 * gestures. Step names the current state and turns up in failure messages, so a run that gets
 * stuck says where.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider.h"
#include "framework/ui/WindowMgr.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderWindow.h"
#include "progression/tutorial/GuideWindow.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/TutorialPlayer.h"
#include "support/UiFaults.h"
#include "world/machine/MachineMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ProductMgr.h"

namespace ham {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A common tall screen, a much taller one and a wide one, because the layout and the finger's
// place depend on the shape.
constexpr Vec2 kScreens[] = {{540, 960}, {540, 1260}, {720, 960}};

std::string Step() {
    return ToText(TutorialMgr::Instance().baseTutorialState());
}

/// What the steps that wait for a tap on the plant ask the player to tap.
const std::map<std::string, std::string> kSubjects{{"UpgradeGrape", "Product"},
                                                   {"UpgradeMachine", "Machine"},
                                                   {"Forklift", "Forklift"},
                                                   {"UpgradeOffice", "Machine"}};

/// The finger lies on what the step asks the player to tap.
void ExpectOnSubject(const GameDriver& game, const Node* finger) {
    // Picks the collider under the finger's pixel, which is what a tap there would hit, instead of
    // comparing positions.
    const BoxCollider* pointedAt = BoxCollider::Pick(game.PixelOf(finger));
    ASSERT_TRUE(pointedAt);
    // Only the start of the name has to match. The step must be a key of kSubjects, or at()
    // throws.
    EXPECT_THAT(pointedAt->GetNode()->Name(), StartsWith(kSubjects.at(Step())));
}

/// The screen says what is going on, legibly, and a finger on the plant lies on what it means.
void ExpectGuidance(GameDriver& game, const TutorialPlayer& player) {
    // Another window lies over the guide, so its captions and finger are not what the player sees.
    if (WindowMgr::OpenList().size() > 1) return;
    SCOPED_TRACE(Step());
    const Node* caption = game.Find<GuideWindow>("Root/Captions")->Find(Step());
    // Either a hint or the step's own caption will do; a step may have no caption node at all.
    EXPECT_TRUE(player.Hint() || (caption && caption->IsActiveInScene()));
    EXPECT_THAT(FindUiFaults(game.Find<GuideWindow>()), IsEmpty());

    // Only this finger points at the plant; others point at buttons, which kSubjects does not
    // cover.
    if (player.Finger() == game.Find<GuideWindow>("Root/Click/Finger")) {
        ExpectOnSubject(game, player.Finger());
    }
}

/// Taps, drags, pinches and dawdles.
class Fidget {
public:
    Fidget(GameDriver& game, uint32_t seed) : m_game(game), m_random(seed) {}

    void operator()() {
        // Up to five gestures in a row, but none once the guide has closed, as the tutorial is
        // over then.
        for (int left = Below(6); left > 0 && m_game.IsOpen<GuideWindow>(); --left) {
            Gesture();
            m_game.Step(Below(3) == 0 ? Below(30) : 0);
        }
    }

private:
    // Gives 0 to limit - 1, so the limit must be above 0. The unsigned remainder keeps the result
    // from going negative.
    int Below(int limit) { return static_cast<int>(m_random() % static_cast<uint32_t>(limit)); }
    float Share() { return static_cast<float>(Below(1000)) / 1000; }
    Vec2 Anywhere() { return Vec2{Share(), Share()} * Screen::Instance().size; }

    void Gesture() {
        switch (Below(8)) {
            case 0: return m_game.Drag(Anywhere(), Anywhere(), Share());
            case 1: return m_game.Pinch(0.5f + Share(), Share());
            // The middle of the screen is where the plant's station lies at the start, so this tap
            // often hits something.
            case 2: return m_game.Tap(Screen::Instance().size / 2.0f);
            case 3:
                m_game.Press(Anywhere());
                m_game.Run(Share());
                return m_game.Release();
            // One wait in ten lasts 40 seconds, the others less than one.
            case 4: return m_game.Run(Below(10) == 0 ? 40 : Share());
            // Three of the eight draws end here, so plain taps are the most frequent gesture.
            default: return m_game.Tap(Anywhere());
        }
    }

    GameDriver& m_game;
    std::mt19937 m_random;
};

TEST(Tutorial, ANewcomerIsLedToTheMainScreenAndTheSignIn) {
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        GameDriver game{{.screen = screen}};
        TutorialPlayer player{game};
        ASSERT_TRUE(player.Play(240, [&] { ExpectGuidance(game, player); }))
            << "stuck in " << Step();

        EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("MainWindow", "SignWindow"));
        // One upgrade of each kind, from level 1 to 2, and an accepted order are what the tutorial
        // leads to.
        EXPECT_EQ(ProductMgr::Instance().GetData(ProductDataType::ExcavatorSpeed)->Level(), 2);
        EXPECT_EQ(MachineMgr::Instance().GetData(MachineDataType::StationCapacity)->Level(), 2);
        EXPECT_EQ(OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice)->Level(), 2);
        EXPECT_EQ(OrderMgr::Instance().CurOrderInfo()->State(), OrderState::Doing);
    }
}

// The camera takes a moment to bring the next subject under the finger: until then, neither the
// finger nor the words that name the subject show.
TEST(Tutorial, NoFrameNamesOneThingWhileTheFingerLiesOnAnother) {
    GameDriver game;
    std::set<std::string> pointedIn;
    // Checks run on the frames themselves, so a mismatch that lasts a moment while the camera
    // moves is caught too.
    game.WatchFrames([&] {
        if (WindowMgr::OpenList().size() > 1 || !kSubjects.contains(Step())) return;
        const Node* caption = game.Find<GuideWindow>("Root/Captions")->Find(Step());
        const Node* finger = game.Find<GuideWindow>("Root/Click/Finger");
        SCOPED_TRACE(Step());
        // Goes one way only: words without the finger are wrong, the finger without words is
        // allowed.
        if (caption->IsActiveInScene()) {
            EXPECT_TRUE(finger->IsActiveInScene());
        }
        if (!finger->IsActiveInScene()) return;
        ExpectOnSubject(game, finger);
        pointedIn.insert(Step());
    });
    ASSERT_TRUE(TutorialPlayer{game}.Play()) << "stuck in " << Step();
    // The callback refers to locals of this test, so it is removed before they go.
    game.WatchFrames({});
    // The finger must have shown in all four steps; otherwise the frame checks could pass without
    // having looked at anything.
    EXPECT_EQ(pointedIn.size(), kSubjects.size());
}

TEST(Tutorial, TheTouchThatClosesAHintOpensNothingBehindIt) {
    GameDriver game;
    game.Run(1);
    const Vec2 station = Screen::Instance().size / 2.0f;
    game.Tap(station);
    // The first tap only closes the hint; the station under it must not react.
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("GuideWindow"));
    // Waits until the camera and windows are at rest, so that the second tap really lands on the
    // station.
    ASSERT_TRUE(game.AwaitSettled(station));
    game.Tap(station);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("GuideWindow", "ProductUpgradeWindow"));
}

TEST(Tutorial, TheOrderButtonComesBackUntilTheOrderIsAccepted) {
    GameDriver game;
    int refusals = 0;
    const auto refuseTwice = [&] {
        // After two refusals the callback does nothing, and the player accepts the order as usual.
        if (!game.IsOpen<OrderWindow>() || refusals == 2) return;
        EXPECT_FALSE(game.Find<GuideWindow>("Root/Order")->IsActive());
        game.Tap<OrderWindow>("Root/bg/Btn_closed");
        // The closing window has to be gone before the player looks for its next tap.
        game.SettleWindows();
        ++refusals;
    };
    EXPECT_TRUE(TutorialPlayer{game}.Play(240, refuseTwice)) << "stuck in " << Step();
    EXPECT_EQ(refusals, 2);
}

TEST(Tutorial, WaitsForAPlayerWhoWalksAwayInEveryStep) {
    GameDriver game{{.frameTime = 1.0f / 15}};
    std::string last;
    const auto walkAway = [&] {
        // The exchange stores the new step and returns the old one, so the player walks away once
        // for each change of step and not at every call.
        if (std::exchange(last, Step()) == Step()) return;
        // Covers both ways to be absent: two minutes with the game paused, then 300 seconds with
        // it running untouched.
        game.PauseFor(std::chrono::minutes{2});
        game.Run(300);
    };
    EXPECT_TRUE(TutorialPlayer{game}.Play(2 * 3600, walkAway)) << "stuck in " << Step();
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("MainWindow", "SignWindow"));
}

TEST(Tutorial, AFidgetGetsThroughToo) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The remainder gives each of the three screens two of the six seeds. The coarse frame
        // time keeps the long runs short.
        GameDriver game{{.seed = seed, .screen = kScreens[seed % 3], .frameTime = 1.0f / 30}};
        EXPECT_TRUE(TutorialPlayer{game}.Play(1200, Fidget{game, seed})) << "stuck in " << Step();
        // Random taps may have opened or closed other windows by the end, so only the main one is
        // required.
        EXPECT_THAT(WindowMgr::OpenList(), Contains("MainWindow"));
    }
}

}  // namespace
}  // namespace ham

/*
 * Checks the step-by-step tutorial through the singleton that Tutorial() returns, inside a full
 * GameDriver run. The first test walks all thirteen steps, draws each gate as a row of 'x' and
 * '.', then ends the tutorial and looks at the save and the reported events. The second leaves the
 * tutorial at its start, restarts the game and expects it not to resume.
 */
#include "base/LocalSave.h"
#include "progression/Fixtures.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham::progression_test {
namespace {

using enum BaseTutorialState;

TutorialMgr& Tutorial() {
    return TutorialMgr::Instance();
}

TEST(TutorialState, GatesFollowTheStepsToTheEnd) {
    GameDriver game;
    Tutorial().NextBaseTutorial(Forklift);
    ASSERT_EQ(Tutorial().baseTutorialState(), Welcome);

    // One character for each of the thirteen steps.
    std::string upgrade, hint, produce, truck, machine, boost, nextHit;
    BusSpy spy{SendType::NextHit};
    const auto mark = [](std::string& line, bool on) { line += on ? 'x' : '.'; };
    // The gates are read before the step is passed on, so column n shows them with n - 1 steps
    // done: the 'x' in column 4 of `truck` means that gate opens after step 3.
    for (int step = 1; step <= 13; ++step) {
        mark(upgrade, Tutorial().CantMove(false));
        mark(hint, Tutorial().CantMove(true));
        mark(produce, Tutorial().CanProduct());
        mark(truck, Tutorial().TrunckGuideCheck());
        mark(machine, Tutorial().MachineGuideCheck());
        mark(boost, Tutorial().CanAddSpeed());
        // Take() empties the spy, so a column holds just what came since the column before: the
        // 'x' in column 8 belongs to a message sent after column 7 was read.
        mark(nextHit, !spy.Take().empty());
        Tutorial().NextBaseTutorial(static_cast<BaseTutorialState>(step));
    }
    EXPECT_EQ(upgrade, ".x.....x....x");
    EXPECT_EQ(hint, "xxx...xx....x");
    EXPECT_EQ(produce, "........xxxxx");
    EXPECT_EQ(truck, "...x.........");
    EXPECT_EQ(machine, "......xx.x...");
    EXPECT_EQ(boost, "...xx........");
    EXPECT_EQ(nextHit, ".......x....x");

    Tutorial().NextBaseTutorial(None);
    EXPECT_EQ(Tutorial().baseTutorialState(), None);
    EXPECT_TRUE(Tutorial().CanProduct());
    EXPECT_EQ(LocalSave::GetInt("TutorialID"), 2);
    const auto reported = game.Fakes().Calls("design FinishTutorail:");
    ASSERT_EQ(reported.size(), 13u);
    EXPECT_EQ(reported.back(), "UpgradeOffice");
}

TEST(TutorialState, IsNotResumedOnTheSecondStart) {
    GameDriver game;
    Tutorial().NextBaseTutorial(Welcome);
    game.RestartAfter();
    EXPECT_FALSE(Tutorial().InBaseTutorial());
    EXPECT_EQ(Tutorial().baseTutorialState(), None);
    EXPECT_EQ(Tutorial().GameCount(), 2);
}

}  // namespace
}  // namespace ham::progression_test

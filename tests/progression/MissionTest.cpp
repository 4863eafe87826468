/*
 * Runs missions from a small table that each test writes itself, so targets and rewards are known
 * in advance. WithMissions puts the table into the setup before GameDriver starts; progress then
 * comes from ReportMissionCount or from real coins, upgrades and cards, and Slot reads it back.
 * Restarts in the middle of a test show what is saved.
 */
#include "progression/Fixtures.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/missions/MissionReport.h"

namespace ham::progression_test {
namespace {

using enum MissionType;

MissionMgr& Missions() {
    return MissionMgr::Instance();
}
// The index is unchecked. Three missions are current at a time, so it runs from 0 to 2.
MissionInfo& Slot(size_t index, int world = 1) {
    return Missions().GetGroup(world)->CurMissionList()[index];
}

/// Worlds 1 and 2 get the same missions, each written "type, method, target", for 10 coins.
GameSetup WithMissions(const std::vector<std::string>& rows, GameSetup setup = AfterTutorial()) {
    std::string table =
        "-\nMissionId\tFactorId\tMissionType\tMissionMethod\tCondition\tIconStr\tDesc\tRewardType\t"
        "RewardValue\n";
    for (const int world : {1, 2}) {
        // World 1 gets the IDs 101, 102 and so on, world 2 gets 201, 202 and so on.
        int id = world * 100;
        for (std::string row : rows) {
            std::ranges::replace(row, ' ', '\t');
            // The doubled braces leave a literal {0} in the description for the target. "ClickAcc
            // Single 3" becomes, tab by tab: 101, 1, ClickAcc, Single, 3, up_tap, Do {0}, Coin,
            // 10.
            table += fmt::format("{}\t{}\t{}\tup_tap\tDo {{0}}\tCoin\t10\n", ++id, world, row);
        }
    }
    setup.assets["refdata/mission.txt"] = table;
    return setup;
}

// Asks every current slot to complete, finished or not, so a test also sees that an unfinished
// mission pays nothing.
void ClaimTaps() {
    ReportMissionCount(ClickAcc);
    for (MissionInfo& slot : Missions().GetInfoList()) slot.CompleteMission();
}

TEST(Missions, CountInTheirOwnWorldUpToTheTargetAndSurviveARestart) {
    GameDriver game{
        WithMissions({"ClickAcc Single 3", "MachineCapacity Global 3", "OpenChest Single 1"})};
    ReportMissionCount(ClickAcc, 2);
    ReportMissionCount(ClickAcc, 4, 2);
    // World 2 went from 0 to 4 in one report, past its target of 3. This report finds the target
    // reached and adds nothing, so the value stays 4.
    ReportMissionCount(ClickAcc, 9, 2);
    EXPECT_FALSE(Slot(1).MissionCanUpgradeCheck());
    CurrencyMgr::Instance().AddCoin(1000);
    EXPECT_TRUE(Slot(1).MissionCanUpgradeCheck());
    MachineMgr::Instance().GetData(MachineDataType::StationCapacity)->TryUpgrade(true);

    // The first pass checks the live values, the second the same values after a restart.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Slot(0).CurValue(), 2);
        EXPECT_EQ(Slot(0, 2).CurValue(), 4);
        EXPECT_EQ(Slot(1).CurValue(), 2);
        EXPECT_EQ(Slot(1, 2).CurValue(), 1);
        EXPECT_FALSE(Missions().GetGroup(1)->IsCanComplete());
        game.RestartAfter();
    }
    // The table has no rows for world 3, so the list is empty and a report there must do no harm.
    WorldMgr::Instance().ChangeWorld(3);
    ReportMissionCount(ClickAcc);
    EXPECT_TRUE(Missions().GetInfoList().empty());
    EXPECT_EQ(Missions().CurMissionAllComplete(1), 0);
}

TEST(Missions, ACashTargetIsTwentyToFiftyMinutesOfIncomeAndStaysPut) {
    GameDriver game{
        WithMissions({"EarnCash Single 0", "SpendCash Single 0", "ClickAcc Single 1500"})};
    const double target = Slot(0).TargetValue();
    // Income for that many spans of 600 seconds, rounded to a whole number: 2 to 5 spans are 20 to
    // 50 minutes.
    const auto spans = [](int count) { return std::nearbyint(Income() * 600 * count); };
    EXPECT_THAT(target, testing::AnyOf(spans(2), spans(3), spans(4), spans(5)));
    EXPECT_THAT(Slot(0).GetDesc(), testing::MatchesRegex("Do [0-9.]+K"));
    EXPECT_EQ(Slot(2).GetDesc(), "Do 1500");

    // The added coins count as earned, which fills the mission; after the restart the target must
    // be the saved one, not a new draw.
    CurrencyMgr::Instance().AddCoin(target);
    game.RestartAfter();
    EXPECT_EQ(Slot(0).TargetValue(), target);
    EXPECT_TRUE(Slot(0).CanComplete());
}

TEST(Missions, AClaimPaysOnceWithTheManagersBonusRoundedDown) {
    GameDriver game{WithMissions({"ClickAcc Single 1", "OpenChest Single 1", "OpenChest Single 2"},
                                 WithManager(AfterTutorial(), 2002, 4))};
    ClaimTaps();
    ClaimTaps();
    // 26 per cent on 10 coins makes 12.6, paid as 12. The second round adds nothing.
    EXPECT_EQ(Coins(), 12) << "10 and 26 per cent";
    EXPECT_EQ(Missions().MissionFinishCount(), 1);
    EXPECT_EQ(Missions().CurMissionAllComplete(1), 0);
}

TEST(Missions, EachSetIsPaidOnceEvenTheLast) {
    // Six missions make two sets of three, so the second set begins with ID 104.
    GameDriver game{WithMissions(std::vector<std::string>(6, "ClickAcc Single 1"),
                                 AfterTutorial().With("MISSION_GUIDE_KEY", 1))};
    ClaimTaps();
    EXPECT_EQ(Missions().CurMissionAllComplete(1), 10);
    EXPECT_EQ(Missions().CurMissionAllComplete(2), 0);
    EXPECT_EQ(Slot(0).DataID(), 104);
    EXPECT_EQ(Slot(0).CurValue(), 0);
    EXPECT_TRUE(Missions().MissionGuide());

    ClaimTaps();
    // The restart falls between finishing the last set and collecting for it, and the reward must
    // still be due.
    game.RestartAfter();
    EXPECT_EQ(Missions().CurMissionAllComplete(2), 20);
    EXPECT_FALSE(Missions().MissionGuide());
    EXPECT_FALSE(Missions().IsCurMissionAllComplete());
    game.RestartAfter();
    EXPECT_EQ(Missions().CurMissionAllComplete(1), 0);
    EXPECT_EQ(Slot(2).State(), MissionState::Complete);
    // The call returns what it pays: 10 and 20 add up to 30, and the calls that returned 0 paid
    // nothing.
    EXPECT_EQ(Diamonds(), 30);
}

TEST(Missions, NewManagerShowsTheSizeOfTheCollectionInEveryWorld) {
    GameDriver game{
        WithMissions({"NewManager Single 4", "ClickAcc Single 1", "OpenChest Single 1"})};
    EXPECT_EQ(Slot(0).CurValue(), 0);
    for (const int card : {1001, 1002, 1003})
        ManagerCardMgr::Instance().GetCardInfo(card)->AddEXP(1);
    // Nothing was reported: the value follows the number of cards owned, so world 2 shows it too.
    EXPECT_EQ(Slot(0).CurValue(), 3);
    EXPECT_EQ(Slot(0, 2).CurValue(), 3);
    game.RestartAfter();
    EXPECT_EQ(Slot(0).CurValue(), 3);
}

}  // namespace
}  // namespace ham::progression_test

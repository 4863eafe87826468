/*
 * Feeds small, untidy text tables to the loader and checks which rows survive and which errors are
 * logged. Loaded swaps one table for the given text and runs the whole loading routine in its
 * constructor. The tests then read the rows through the static maps of the table types, so a
 * Loaded has to be built first. The last test reads cells directly, without the loader.
 */
#include <gmock/gmock.h>

#include "framework/data/ProgressionRecords.h"
#include "framework/data/RefDataMgr.h"
#include "framework/data/RowReader.h"
#include "framework/data/WorldRecords.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

using testing::ElementsAre;
using testing::Key;

/// The loader alone, on the shipped tables but for `table`.
struct Loaded : GameDriver {
    Loaded(const std::string& table, std::optional<std::string> text,
           std::vector<std::string> errors)
        : GameDriver({.assets = {{"refdata/" + table + ".txt", text}},
                      .expectedErrors = errors,
                      .scene = ""}) {
        Scope scope;
        const RoutineHandle loading = StartRoutine(scope, RefDataMgr::Init());
        // StartRoutine itself runs as far as the first table, before a frame is stepped, so the
        // count is already 1.
        EXPECT_EQ(CountLog("LoadTable:"), 1) << "one table a frame";
        EXPECT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
        EXPECT_EQ(CountLog("LoadTable:"), 20);
    }
};

TEST(TableLoader, ReadsUntidyRowsInFileOrder) {
    const Loaded game{
        "sign",
        "comment\r\nDay\t RewardType \tRewardNum\r\n"
        "7\tdIaMoNd\t 15 \tbeyond the columns\r\n"
        "\r\n"
        "2\t3\r\n"
        "abc\t\t1.5\r\n"
        "5\tLegend\t9\r\n"
        "lonely\r\n",
        {"字段名RewardType:填写错误 RewardType枚举不存在Legend这个值, 将返回一个默认值",
         "这是一个空行,表:sign , 行:8"}};
    std::vector<std::tuple<int, RewardType, int>> rows;
    for (const auto& [day, row] : RefSign::cacheMap())
        rows.emplace_back(day, row.RewardType, row.RewardNum);
    EXPECT_THAT(
        rows,
        ElementsAre(std::tuple{7, RewardType::Diamond, 15}, std::tuple{2, RewardType::Chest, 0},
                    std::tuple{0, RewardType::Coin, 0}, std::tuple{5, RewardType::Coin, 9}));
}

// The first cell here is Part, while the key is UnitsID. The second K is dropped for its repeated
// first cell, so looking up key 1 logs an error. M and B share key 2, and the later row wins.
TEST(TableLoader, ARepeatedFirstCellKeepsTheFirstRowAndARepeatedKeyTheLast) {
    const Loaded game{"units",
                      "-\nPart\tUnitsID\nK\t0\nK\t1\nM\t2\nB\t2\n",
                      {"table:units key:K line:4", "error RefUnits key:1"}};
    EXPECT_EQ(RefUnits::GetRef(0)->Part, "K");
    EXPECT_EQ(RefUnits::GetRef(1), nullptr);
    EXPECT_EQ(RefUnits::GetRef(2)->Part, "B");
}

TEST(TableLoader, ABadListItemCostsOnlyItsOwnRow) {
    const Loaded game{"managercard",
                      "-\nIndex\tName\tManagerCardType\tRarity\tSkills\n"
                      "1\tA\tSand\tRare\t1;x\n2\tB\tSand\tepic\t1; 2;\n3\tC\tSand\tRare\t\n",
                      {"ParseValue type:int, value:x, failed: ", "\"x\" is no int",
                       "表\"RefManagerCard\"：第3行第Skills列数据填写错误: ",
                       "第IconStr列数据填写错误", "managercard表第3行解析错误"}};
    ASSERT_THAT(RefManagerCard::cacheMap(), ElementsAre(Key(2), Key(3)));
    // The empty item after the last semicolon counts and reads as 0, but a wholly empty cell gives
    // no items.
    EXPECT_THAT(RefManagerCard::GetRef(2)->Skills, ElementsAre(1, 2, 0));
    EXPECT_THAT(RefManagerCard::GetRef(3)->Skills, ElementsAre());
}

TEST(TableLoader, AnUnusableTableIsEmptyAndTheRestStillLoad) {
    const std::pair<std::optional<std::string>, std::vector<std::string>> cases[] = {
        {std::nullopt, {"Failed Load_RefData from refdata/sign"}},
        {"", {}},
        {"-\nDay\tRewardType\tRewardNum\n", {}},
        {"-\n \n1\tCoin\t5\n", {"ParseTable fieldCnt null(fieldLine: 2), name: sign"}},
        {"-\nDay\tRewardNum\n1\t5\n",
         {"第3行第RewardType列", "No column RewardType", "sign表第3行解析错误"}},
    };
    for (const auto& [text, errors] : cases) {
        const Loaded game{"sign", text, errors};
        EXPECT_EQ(game.CountLog("LoadTable:<sign> end !!! cnt:0"), 1);
        EXPECT_FALSE(RefGuideDes::cacheMap().empty());
    }
}

TEST(TableLoader, ReadsFlagsAndListsOfText) {
    GameDriver game{EmptyScene()};
    const TableCells cells{{"On", "TRUE"}, {"Bad", "1"}, {"Names", "a; b;"}};
    const RowReader row("RefTest", cells, 3);
    bool flag = false;
    row.Read("On", flag);
    EXPECT_TRUE(flag);
    game.ExpectError("第3行第Bad列数据填写错误");
    // The flag is still true from the read before, so the check below proves that a bad cell
    // overwrites it with false.
    row.Read("Bad", flag);
    EXPECT_FALSE(flag);

    std::vector<std::string> names;
    row.Read("Names", names);
    EXPECT_THAT(names, ElementsAre("a", "b", ""));
}

}  // namespace
}  // namespace ham

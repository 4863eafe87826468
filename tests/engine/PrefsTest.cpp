#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/File.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

struct Store : testing::Test {
    void Save(int level) {
        Prefs::Instance().SetInt("Level", level);
        ASSERT_TRUE(Prefs::Instance().Flush());
    }

    GameDriver game{EmptyScene()};
    const std::string file = game.SaveFolder() + "/prefs.json";
};

TEST_F(Store, KeepsWhatWasFlushedAndNothingElse) {
    Prefs::Instance().SetFloat("Volume", 0.1f);
    Prefs::Instance().SetString("Name", "\"日本語\"\n");
    Save(-2147483647 - 1);
    Prefs::Instance().SetInt("Late", 1);
    game.KillAndRestart();

    const Prefs& prefs = Prefs::Instance();
    EXPECT_EQ(prefs.GetInt("Level"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("Name"), "\"日本語\"\n");
    EXPECT_EQ(prefs.GetInt("Name", 7), 7);
    EXPECT_FALSE(prefs.HasKey("Late"));
}

TEST_F(Store, SetsAnUnreadableSaveAsideAndLoadsTheLastGoodOne) {
    int round = 0;
    for (const char* damage :
         {"", R"({"ints": {"Level": 9)", "\x89PNG", "[1, 2]", R"({"ints": 3})"}) {
        Save(++round);
        Save(100);
        std::ofstream(file) << damage;
        game.KillAndRestart();
        EXPECT_EQ(Prefs::Instance().GetInt("Level"), round);
        EXPECT_EQ(game.CountLog("last good save"), round);
        EXPECT_EQ(ReadFile(file + ".unreadable-" + std::to_string(round)), damage);
    }
}

TEST_F(Store, AFailedFlushLeavesTheOldSaveWhole) {
    Save(1);
    std::filesystem::create_symlink("/dev/full", file + ".new");
    game.ExpectError("No space left");
    Prefs::Instance().SetInt("Level", 2);
    EXPECT_FALSE(Prefs::Instance().Flush());
    game.KillAndRestart();
    EXPECT_EQ(Prefs::Instance().GetInt("Level"), 1);
}

TEST_F(Store, OnlyOneCopyHoldsTheFolder) {
    {
        const SaveLock first{game.SaveFolder()};
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_TRUE(SaveLock{game.SaveFolder()}.IsHeldElsewhere());
    }
    EXPECT_FALSE(SaveLock{game.SaveFolder()}.IsHeldElsewhere());
}

}  // namespace
}  // namespace ham

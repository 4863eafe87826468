/*
 * Saves preferences through the real file system and checks what is loaded after kills, damaged
 * files, full or read-only disks and races between writers. Three files matter: the save in place,
 * the last good one as .bak, and the one being written as .new. The Store fixture saves a single
 * level and restarts the game without a further flush, so the level that is loaded tells which
 * file was used. The last test kills real child processes at random moments and accepts only the
 * old or the new save, whole.
 */
#include "engine/core/Prefs.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/File.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

namespace fs = std::filesystem;

struct Store : testing::Test {
    void Save(int level) {
        Prefs::Instance().SetInt("Level", level);
        // A failed ASSERT leaves only this method, not the test that called it.
        ASSERT_TRUE(Prefs::Instance().Flush());
    }

    // Has to be declared before `file`, whose initial value asks it for the save folder.
    GameDriver game{EmptyScene()};
    const std::string file = game.SaveFolder() + "/prefs.json";
};

TEST_F(Store, KeepsWhatWasFlushedAndNothingElse) {
    Prefs::Instance().SetFloat("Volume", 0.1f);
    Prefs::Instance().SetString("Name", "\"日本語\"\n");
    // The smallest int. It is written as a difference because 2147483648 does not fit an int and
    // so cannot be negated as one.
    Save(-2147483647 - 1);
    // Set after the flush and never written, so the kill must lose it.
    Prefs::Instance().SetInt("Late", 1);
    game.KillAndRestart();

    const Prefs& prefs = Prefs::Instance();
    EXPECT_EQ(prefs.GetInt("Level"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("Name"), "\"日本語\"\n");
    // The key exists, but as a text. Asking for it as a number gives the fallback and no
    // conversion.
    EXPECT_EQ(prefs.GetInt("Name", 7), 7);
    EXPECT_FALSE(prefs.HasKey("Late"));
}

TEST_F(Store, SetsAnUnreadableSaveAsideAndLoadsTheLastGoodOne) {
    int round = 0;
    // An empty file, JSON cut short, bytes that are no JSON at all, and JSON of the wrong shape.
    for (const char* damage :
         {"", R"({"ints": {"Level": 9)", "\x89PNG", "[1, 2]", R"({"ints": 3})"}) {
        // The second save turns the first into the last good one. The damage then hits the 100, so
        // what is loaded must be the level of this round.
        Save(++round);
        Save(100);
        std::ofstream(file) << damage;
        game.KillAndRestart();
        EXPECT_EQ(Prefs::Instance().GetInt("Level"), round);
        // The log goes on through the restarts, so its count of fallbacks grows by one a round, as
        // does the number at the end of the name of the file set aside.
        EXPECT_EQ(game.CountLog("last good save"), round);
        EXPECT_EQ(ReadFile(file + ".unreadable-" + std::to_string(round)), damage);
    }
}

TEST_F(Store, AFailedFlushLeavesTheOldSaveWhole) {
    Save(1);
    // Writes to /dev/full fail for want of space, and through this link they hit the file that the
    // store writes first. The save in place is then never touched.
    fs::create_symlink("/dev/full", file + ".new");
    game.ExpectError("No space left");
    Prefs::Instance().SetInt("Level", 2);
    EXPECT_FALSE(Prefs::Instance().Flush());

    // The writer logs its failure from its own thread, while the game may read the log.
    fs::create_symlink("/dev/full", file + ".new");
    // The link had to be made again just before, because the failed flush removed it along with
    // its unfinished file.
    Prefs::Instance().FlushInBackground();
    EXPECT_GE(game.CountLog("No space left"), 1);
    // The kill comes once that write has failed and taken its file away, as a kill in the middle of
    // a real write leaves a file cut short and no endless device.
    for (int wait = 0; wait < 3000 && fs::is_symlink(file + ".new"); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    game.KillAndRestart();
    EXPECT_EQ(Prefs::Instance().GetInt("Level"), 1);
}

TEST_F(Store, AReadOnlyFolderKeepsTheOldSaveUntilItCanBeWrittenAgain) {
    Save(1);
    game.ExpectError("Permission denied");
    Prefs::Instance().SetInt("Level", 2);
    fs::permissions(game.SaveFolder(), fs::perms{0555});

    // No folder is read-only to root.
    constexpr uid_t kNobody = 65534;
    // File permissions are checked against the effective user, so root steps down for the one
    // flush and takes its rights back right after it. For another user both calls change nothing.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    EXPECT_FALSE(Prefs::Instance().Flush());
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_NE(ReadFile(file)->find(R"("Level": 1)"), std::string::npos);

    fs::permissions(game.SaveFolder(), fs::perms::owner_all);
    // The failed flush has not dropped the value: level 2 is still in memory and is written now,
    // without being set again.
    EXPECT_TRUE(Prefs::Instance().Flush());
    game.KillAndRestart();
    EXPECT_EQ(Prefs::Instance().GetInt("Level"), 2);
}

TEST_F(Store, ASaveCutOffAtAnyByteIsRefusedWhole) {
    Prefs& prefs = Prefs::Instance();
    prefs.SetInt("Level", 12);
    prefs.SetString("Gold", "3400");
    const std::string whole = prefs.ToJson();
    // The longest cut ends just before the last closing brace. Anything beyond that would already
    // be a complete object.
    for (size_t length = 0; length <= whole.rfind('}'); ++length) {
        EXPECT_FALSE(prefs.FromJson(whole.substr(0, length))) << length;
    }
    // The refused texts have changed nothing: neither value was cleared or half replaced.
    EXPECT_EQ(prefs.ToJson(), whole);
}

// Texts and numbers of every kind come back from the disk as they went, but for bytes that are no
// text, which come back as the sign for one that cannot be shown.
TEST_F(Store, ASavedValueReadsBackAsItWas) {
    // Each byte that belongs to no valid character comes back as one sign of its own: two for the
    // cut character, two for the overlong form and three for the surrogate.
    const struct {
        std::string text, readBack;
    } texts[] = {
        {"", ""},  // as a key too
        {R"(a "quoted" back\slash)", R"(a "quoted" back\slash)"},
        {"tab\tline\nbell\a\x7f", "tab\tline\nbell\a\x7f"},
        {"Käse 火腿 🐖", "Käse 火腿 🐖"},
        {"cut \xE7\x81 short", "cut \uFFFD\uFFFD short"},
        {"\xC0\xAF overlong, \xED\xA0\x80 surrogate",
         "\uFFFD\uFFFD overlong, \uFFFD\uFFFD\uFFFD surrogate"},
    };
    const float floats[] = {0, -0.0f, 0.1f, 1.0f / 3, 3.4e38f, 1e-45f, -7.25f};
    const int ints[] = {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    Prefs& saved = Prefs::Instance();
    for (size_t i = 0; i < std::size(texts); ++i) {
        saved.SetString(fmt::format("text {}", i), texts[i].text);
        // Keys pass through the same writing and reading as values, so a damaged key is found
        // again under its repaired form.
        saved.SetString(texts[i].text, "as a key");
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
        saved.SetFloat(fmt::format("float {}", i), floats[i]);
    }
    for (size_t i = 0; i < std::size(ints); ++i) saved.SetInt(fmt::format("int {}", i), ints[i]);
    ASSERT_TRUE(saved.Flush());

    game.KillAndRestart();
    const Prefs& loaded = Prefs::Instance();
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(loaded.GetString(fmt::format("text {}", i)), texts[i].readBack);
        EXPECT_EQ(loaded.GetString(texts[i].readBack), "as a key");
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The fallback of 99 is none of the saved numbers, so a lost value cannot pass for a saved
        // zero.
        const float read = loaded.GetFloat(fmt::format("float {}", i), 99);
        EXPECT_EQ(read, floats[i]);
        // -0.0f equals 0 in a comparison, so the sign has to be checked separately.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(loaded.GetInt(fmt::format("int {}", i), 99), ints[i]);
    }
}

TEST_F(Store, LoadsTheNewestWholeSaveThatAKillLeft) {
    const auto save = [](int level) {
        return fmt::format(R"({{"ints": {{"Level": {}}}, "floats": {{}}, "strings": {{}}}})",
                           level);
    };
    // Twenty characters end right after the 3, as in {"ints": {"Level": 3. The level can be made
    // out, but the save is not whole and must not be used.
    const std::string cutShort = save(3).substr(0, 20);
    const struct {
        const char* moment;
        // The contents of the save in place, of .bak and of .new; an empty optional means that the
        // file does not exist. A save moves the one in place to .bak and then .new into its place,
        // so between the two renames there is none in place.
        std::optional<std::string> placed, lastGood, fresh;
        int level;
    } cases[] = {
        {"writing", save(2), save(1), cutShort, 2},
        {"before the renames", save(2), save(1), save(3), 3},
        {"before the renames, beside a damaged save", "{\"ints\"", save(1), save(3), 3},
        {"between the renames", {}, save(2), save(3), 3},
        {"between the renames of the first save", {}, {}, save(3), 3},
        {"between the renames, with the new save cut short", {}, save(2), cutShort, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.moment);
        for (const auto& [name, content] : {std::pair{file, each.placed},
                                            {file + ".bak", each.lastGood},
                                            {file + ".new", each.fresh}}) {
            // Removes what the previous case left, since a file that this one lacks must really be
            // absent.
            fs::remove(name);
            if (content) std::ofstream(name) << *content;
        }
        game.KillAndRestart();
        EXPECT_EQ(Prefs::Instance().GetInt("Level"), each.level);

        // What was loaded is the last good save once the next one is in place.
        Save(4);
        // Whichever file the level came from, the next save has to keep it as the one to fall back
        // on.
        EXPECT_NE(
            ReadFile(file + ".bak").value_or("").find(fmt::format(R"("Level": {})", each.level)),
            std::string::npos);
    }
}

/// A disk on which the first sync of a file takes a while. It notes the level of every save synced.
struct SlowDisk {
    // The recorded levels and the flag are static and would otherwise carry over from an earlier
    // disk.
    SlowDisk() {
        levels.clear();
        slow = true;
        Prefs::Instance().syncFile = Sync;
    }
    // Puts the real sync back, as the Prefs instance may outlive this object.
    ~SlowDisk() { Prefs::Instance().syncFile = ::fsync; }

    static int Sync(int descriptor) {
        struct stat info {};
        // Only the saves themselves are recorded and slowed down; a folder that is synced goes
        // straight to fsync.
        if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
            // The store writes through a descriptor that cannot read.
            Prefs read;
            read.FromJson(ReadFile(fmt::format("/proc/self/fd/{}", descriptor)).value_or(""));
            {
                // Syncs may run on the background writer's thread while the test reads the levels
                // from its own.
                const std::lock_guard lock{mutex};
                levels.push_back(read.GetInt("Level"));
            }
            // exchange lets exactly one sync see true, so only the first one sleeps.
            if (slow.exchange(false)) std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        return fsync(descriptor);
    }

    static std::vector<int> Levels() {
        const std::lock_guard lock{mutex};
        return levels;
    }

    static inline std::mutex mutex;
    static inline std::vector<int> levels;
    static inline std::atomic<bool> slow;
};

TEST_F(Store, WritesInTheBackgroundWithoutEverGoingBackToAnOlderSave) {
    constexpr int kSaves = 300;
    Prefs& prefs = Prefs::Instance();
    for (int level = 1; level <= kSaves; ++level) {
        prefs.SetInt("Level", level);
        // Two background saves are followed by a flush that waits: levels 1 and 2 go to the
        // background, and 3 must be in the file when Flush returns, whatever is still being
        // written.
        if (level % 3 != 0) {
            prefs.FlushInBackground();
        } else {
            ASSERT_TRUE(prefs.Flush());
            ASSERT_NE(ReadFile(file)->find(fmt::format(R"("Level": {})", level)),
                      std::string::npos);
        }
    }

    // A flush drops the background save that waits, as it would put an older save in place.
    const SlowDisk disk;
    prefs.SetInt("Level", kSaves + 1);
    prefs.FlushInBackground();
    while (disk.Levels().empty()) std::this_thread::yield();
    // Level 301 is now held up in its slow sync, so 302 has to wait behind it. The flush of 303
    // then makes 302 outdated before its turn comes.
    prefs.SetInt("Level", kSaves + 2);
    prefs.FlushInBackground();
    Save(kSaves + 3);
    game.KillAndRestart();
    EXPECT_EQ(Prefs::Instance().GetInt("Level"), kSaves + 3);
    EXPECT_THAT(disk.Levels(), testing::ElementsAre(kSaves + 1, kSaves + 3));
}

TEST_F(Store, OnlyOneCopyHoldsTheFolder) {
    const TempFolder home;
    const std::string folder = home.Path() + "/hamworks";
    {
        const SaveLock first{folder};
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_TRUE(SaveLock{folder}.IsHeldElsewhere());
        // The player clears the game's data while it runs.
        fs::remove_all(folder);
        // The lock still holds though the folder is gone and the path is spelt with a slash at its
        // end, so it depends on neither.
        EXPECT_TRUE(SaveLock{folder + "/"}.IsHeldElsewhere());
    }
    // The first lock ended with its block, so the folder can be taken again.
    EXPECT_FALSE(SaveLock{folder}.IsHeldElsewhere());
}

// All keys of a save carry the same number, so a mixture of two saves would show as keys that
// differ.
constexpr int kKeysPerSave = 200;

/// Saves for ever, each time with every key one higher. Writes a byte to `pipe` when it begins, and
/// one for each flush that has returned.
[[noreturn]] void KeepSaving(const std::string& folder, int pipe) {
    const App app{{.saveFolder = folder, .log = [](LogLevel, std::string_view) {}}};
    Prefs& prefs = Prefs::Instance();
    // The first byte goes out before any flush, and each later one only after the flush of the
    // pass before it. A reader can therefore take every byte after the first as a finished save.
    while (write(pipe, ".", 1) == 1) {
        const int next = prefs.GetInt("0") + 1;
        for (int key = 0; key < kKeysPerSave; ++key) prefs.SetInt(std::to_string(key), next);
        if (!prefs.Flush()) break;
    }
    // The child is a fork of the test program and must not return into its tests or run its exit
    // handlers.
    _exit(1);
}

/// Kills a saving process after one of its flushes or none, and `share` of the time for another.
/// Gives the number of flushes that it saw return.
int FlushesBeforeKill(const std::string& folder, double share, bool awaitFlush,
                      std::chrono::nanoseconds& flushTime) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) KeepSaving(folder, ends[1]);
    // The parent has to close its own writing end. Otherwise the pipe would stay open after the
    // kill and the last reading loop would never come to an end.
    close(ends[1]);

    char byte = 0;
    const auto heard = [&] { return read(ends[0], &byte, 1) == 1; };
    // Takes the byte that marks the start, which stands for no flush.
    heard();
    const auto start = std::chrono::steady_clock::now();
    // Counts 1 if a flush was awaited and heard, else 0. The time it took is kept by the caller
    // for the rounds that do not measure one.
    int flushes = awaitFlush && heard();
    if (awaitFlush) flushTime = std::chrono::steady_clock::now() - start;
    // With a flush time of 8 ms and a share of 0.5, the kill comes about 4 ms later, in the middle
    // of a flush.
    std::this_thread::sleep_for(flushTime * share);

    int status = 0;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    while (heard()) ++flushes;
    close(ends[0]);
    // The child must have died by the kill. If it ended by itself, a write or a flush had failed,
    // and the round counts as an error.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? flushes : -1;
}

TEST(KilledProcess, LeavesTheOldSaveOrTheNewAndNeverAMixture) {
    constexpr int kKills = 100;
    const TempFolder folder;
    std::mt19937 chance{std::random_device{}()};
    std::chrono::nanoseconds flushTime{};
    std::map<std::string, int> moments;
    int saved = 0;

    for (int round = 0; round < kKills; ++round) {
        // Shares above 1 let some kills fall after the flush they aim at, into the gap or the next
        // one.
        const double share = std::uniform_real_distribution{0.0, 1.2}(chance);
        // Every fourth round measures a flush, the first included, so flushTime is set before a
        // round relies on it.
        const int flushes = FlushesBeforeKill(folder.Path(), share, round % 4 == 0, flushTime);
        ASSERT_GE(flushes, 0);
        // Both files are looked at before the App is made, since loading may move them.
        const bool writing = fs::exists(folder.Path() + "/prefs.json.new");
        // Before anything was saved, a missing file is normal and no sign of a rename.
        const bool renaming = saved > 0 && !fs::exists(folder.Path() + "/prefs.json");

        const App app{{.saveFolder = folder.Path(), .log = [](LogLevel, std::string_view line) {
                           EXPECT_EQ(line, "Loaded the save that was being put in place");
                       }}};
        // Each flush raises the keys by one. With 7 loaded last time and 2 flushes heard, the save
        // must hold 9, or 10 if the kill came after the next save was written but before its byte
        // was sent.
        const int old = saved + flushes;
        saved = Prefs::Instance().GetInt("0");
        ASSERT_TRUE(saved == old || saved == old + 1) << saved << " after " << old;
        // Between the renames, the flush that was cut short had written its save whole.
        ASSERT_TRUE(!renaming || saved == old + 1) << saved << " after " << old;
        for (int key = 0; key < kKeysPerSave; ++key) {
            ASSERT_EQ(Prefs::Instance().GetInt(std::to_string(key)), saved);
        }
        // The cases are tested in this order, as a kill between the renames also leaves a .new
        // file and a higher number.
        ++moments[renaming      ? "renaming"
                  : saved > old ? "replaced"
                  : writing     ? "writing"
                                : "before"];
    }
    // Puts into the test report how many kills hit each moment, since chance decides that anew in
    // each run.
    for (const auto& [moment, kills] : moments) RecordProperty(moment, kills);
}

}  // namespace
}  // namespace ham

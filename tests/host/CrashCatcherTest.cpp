#include "host/services/CrashCatcher.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "base/LocalSave.h"
#include "engine/core/Prefs.h"
#include "engine/scene/Scene.h"
#include "framework/core/Send.h"
#include "host/DesktopHost.h"
#include "host/services/DesktopServices.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

using testing::KilledBySignal;

// Every crash here happens in a child process of its own.
class CrashDeathTest : public testing::Test {
protected:
    CrashDeathTest() {
        const rlimit noCoreFiles{};
        setrlimit(RLIMIT_CORE, &noCoreFiles);
    }

    /// Starts the game on the desktop's services, changes the store without saving, and crashes.
    /// `onSave` is one more listener of what the game saves on a pause.
    void PlayUntil(void (*crash)(), int progress, void (*onSave)() = nullptr) noexcept {
        App app{{.assetFolder = ShippedAssets(),
                 .saveFolder = folder.Path(),
                 .services = MakeDesktopServices()}};
        Scene::Instance().Instantiate("Scenes/Start");
        for (int frame = 0; frame < 60; ++frame) app.Step(0.05f);
        LocalSave::SetInt("Progress", progress);
        if (onSave) Send::RegisterMsg(SendType::SaveData, &Send::Instance(), onSave);
        crash();
    }

    int SavedProgress() const {
        const App app{{.saveFolder = folder.Path()}};
        return LocalSave::GetInt("Progress");
    }

    TempFolder folder;
};

void Throw() {
    throw std::runtime_error{"out of ham"};
}

void UseUpTheStack() {
    static void (*volatile deeper)() = UseUpTheStack;
    volatile char frame[1024] = {};
    deeper();
    frame[0] = frame[1];
}

TEST_F(CrashDeathTest, TheStoreIsSavedAndTheProcessDiesOfItsSignal) {
    EXPECT_EXIT(PlayUntil([] { raise(SIGBUS); }, 1), KilledBySignal(SIGBUS), ":CarshCallBack");
    EXPECT_EQ(SavedProgress(), 1);
    EXPECT_EXIT(PlayUntil(Throw, 2), KilledBySignal(SIGABRT), ":CarshHandle");
    EXPECT_EQ(SavedProgress(), 2);
    EXPECT_EXIT(PlayUntil(UseUpTheStack, 3), KilledBySignal(SIGSEGV), ":CarshCallBack");
    EXPECT_EQ(SavedProgress(), 3);
}

void RaiseBus() {
    raise(SIGBUS);
}

TEST_F(CrashDeathTest, TheGameSavesAsOnAPauseAndWhatFailsThenStillLeavesTheStoreSaved) {
    const struct {
        void (*onSave)();
        int saved;
    } cases[] = {
        {[] { LocalSave::SetInt("Progress", 2); }, 2},
        {[] {
             LocalSave::SetInt("Progress", 3);
             Throw();
         },
         3},
        // The store is saved as it stood before the game began, and the catcher's patience ends.
        {[] {
             LocalSave::SetInt("Progress", 4);
             for (;;) pause();
         },
         1},
    };
    for (const auto& [onSave, saved] : cases) {
        EXPECT_EXIT(PlayUntil(RaiseBus, 1, onSave), KilledBySignal(SIGBUS), "");
        EXPECT_EQ(SavedProgress(), saved);
    }
}

// main() catches exceptions to report a window that cannot open; the game's must not get that far.
TEST_F(CrashDeathTest, WhatTheGameThrowsInTheDesktopsLoopIsACrash) {
    const auto play = [this] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            DesktopHost host{{.assetFolder = ShippedAssets(),
                              .saveFolder = folder.Path(),
                              .services = MakeDesktopServices()}};
            Send::RegisterMsg(SendType::StartBattle, &Send::Instance(), [] {
                LocalSave::SetInt("Progress", 4);
                Throw();
            });
            host.Run("Scenes/Start");
        } catch (const std::exception&) {
            _exit(EXIT_FAILURE);
        }
    };
    EXPECT_EXIT(play(), KilledBySignal(SIGABRT), ":CarshHandle");
    EXPECT_EQ(SavedProgress(), 4);
}

TEST_F(CrashDeathTest, ASaveThatBreaksOffHalfWayLeavesTheLastGoodOne) {
    EXPECT_EXIT(PlayUntil([] { raise(SIGBUS); }, 1), KilledBySignal(SIGBUS), "");
    const auto crashWithNoRoom = [] {
        // Writing past this size kills the process on the spot.
        const rlimit fewBytes{20, 20};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        raise(SIGBUS);
    };
    EXPECT_EXIT(PlayUntil(crashWithNoRoom, 2), KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(SavedProgress(), 1);
}

/// Crashes at the first sync of a save on the main thread, or on another.
template <bool kOnMainThread>
int CrashingSync(int descriptor) {
    static std::atomic<bool> crashed = false;
    if ((gettid() == getpid()) == kOnMainThread && !crashed.exchange(true)) raise(SIGBUS);
    return fsync(descriptor);
}

std::atomic<bool> g_syncing = false;

/// A slow disk, which takes 1.2 s to sync a file.
int SlowSync(int descriptor) {
    struct stat info {};
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        g_syncing = true;
        std::this_thread::sleep_for(std::chrono::milliseconds{1200});
    }
    return fsync(descriptor);
}

/// The game goes on playing at its pace, and adds a key to the store at every frame.
[[noreturn]] void PlayOn() {
    for (int frame = 0;; ++frame) {
        LocalSave::SetInt(fmt::format("Frame{}", frame), frame);
        App::Current().Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds{16});
    }
}

// The crash save and the one after the game's last words both land before the catcher's patience
// ends, wherever the crash came. The last words are the playing thread's to speak: after a crash
// on another thread they are saved if it speaks them at the end of a frame, and otherwise the last
// whole save is.
TEST_F(CrashDeathTest, TheCrashSaveCompletesWhateverItInterrupts) {
    const struct {
        const char* moment;
        void (*crash)();
        int saved;
    } cases[] = {
        {"in a save on the main thread",
         [] {
             Prefs::Instance().syncFile = CrashingSync<true>;
             LocalSave::SaveInBackground();
             LocalSave::SaveAll();
         },
         2},
        {"in a save on the store's own thread, while the game plays on",
         [] {
             Prefs::Instance().syncFile = CrashingSync<false>;
             LocalSave::SaveInBackground();
             PlayOn();
         },
         2},
        {"in a save on the store's own thread, while the game hangs",
         [] {
             Prefs::Instance().syncFile = CrashingSync<false>;
             LocalSave::SaveInBackground();
             for (;;) pause();
         },
         1},
        {"while a save in the background syncs on a slow disk",
         [] {
             Prefs::Instance().syncFile = SlowSync;
             LocalSave::SaveInBackground();
             while (!g_syncing) std::this_thread::yield();
             raise(SIGBUS);
         },
         2},
    };
    for (const auto& [moment, crash, saved] : cases) {
        SCOPED_TRACE(moment);
        EXPECT_EXIT(PlayUntil(crash, 1, [] { LocalSave::SetInt("Progress", 2); }),
                    KilledBySignal(SIGBUS), ":CarshCallBack");
        EXPECT_EQ(SavedProgress(), saved);
    }
}

// Another thread crashes while the one that plays changes the store, adding keys and changing old
// ones, in a tight loop or frame by frame. The disk holds a whole save each time: the last one the
// game gave, or the one that the playing thread handed over with its last words.
TEST_F(CrashDeathTest, ACrashOnAnotherThreadSavesAWholeStateWhileTheGameChangesTheStore) {
    constexpr int kRuns = 5;
    const struct {
        const char* game;
        void (*changeTheStore)();
        int saved;
    } cases[] = {
        {"changes the store without end",
         [] {
             for (int key = 0;; ++key) {
                 LocalSave::SetInt(fmt::format("Key{}", key), key);
                 LocalSave::SetInt("Progress", 10 + key % 2);
             }
         },
         1},
        {"plays on", PlayOn, 2},
    };
    for (const auto& [game, changeTheStore, saved] : cases) {
        SCOPED_TRACE(game);
        for (int run = 0; run < kRuns; ++run) {
            static void (*s_change)() = nullptr;
            s_change = changeTheStore;
            const auto crash = [] {
                LocalSave::SaveInBackground();
                std::thread{[] {
                    std::this_thread::sleep_for(std::chrono::milliseconds{50});
                    raise(SIGBUS);
                }}.detach();
                s_change();
            };
            EXPECT_EXIT(PlayUntil(crash, 1, [] { LocalSave::SetInt("Progress", 2); }),
                        KilledBySignal(SIGBUS), ":CarshCallBack");
            EXPECT_EQ(SavedProgress(), saved);
        }
    }
}

void CrashWith(const CrashCatcher::LastWords& lastWords) {
    const CrashCatcher catcher{lastWords};
    raise(SIGFPE);
}

TEST_F(CrashDeathTest, ASecondSignalFromOutsideLetsTheLastWordsFinish) {
    const auto interrupted = [](bool) {
        kill(getpid(), SIGFPE);
        std::fputs("finished", stderr);
    };
    EXPECT_EXIT(CrashWith(interrupted), KilledBySignal(SIGFPE), "finished");
}

TEST_F(CrashDeathTest, LastWordsThatHangOrCrashChangeNothing) {
    EXPECT_EXIT(CrashWith([](bool) { std::abort(); }), KilledBySignal(SIGFPE), "");
    EXPECT_EXIT(CrashWith([](bool) {
                    for (;;) pause();
                }),
                KilledBySignal(SIGFPE), "");
}

}  // namespace
}  // namespace ham

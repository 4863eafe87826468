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

// The crash save and the one after the game's last words both land before the catcher's patience
// ends, wherever the crash came.
TEST_F(CrashDeathTest, TheCrashSaveCompletesWhateverItInterrupts) {
    const struct {
        const char* moment;
        void (*crash)();
    } cases[] = {
        {"in a save on the main thread",
         [] {
             Prefs::Instance().syncFile = CrashingSync<true>;
             LocalSave::SaveInBackground();
             LocalSave::SaveAll();
         }},
        {"in a save on the store's own thread",
         [] {
             Prefs::Instance().syncFile = CrashingSync<false>;
             LocalSave::SaveInBackground();
             for (;;) pause();
         }},
        {"while a save in the background syncs on a slow disk",
         [] {
             Prefs::Instance().syncFile = SlowSync;
             LocalSave::SaveInBackground();
             while (!g_syncing) std::this_thread::yield();
             raise(SIGBUS);
         }},
    };
    for (const auto& [moment, crash] : cases) {
        SCOPED_TRACE(moment);
        EXPECT_EXIT(PlayUntil(crash, 1, [] { LocalSave::SetInt("Progress", 2); }),
                    KilledBySignal(SIGBUS), ":CarshCallBack");
        EXPECT_EQ(SavedProgress(), 2);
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

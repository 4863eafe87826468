#pragma once

#include <atomic>
#include <thread>

#include "engine/scene/Component.h"

namespace ham {

/// Starts the crash catcher. When that reports a crash, the game saves what it holds in memory, as
/// on a pause, and the store is written out. The game's state belongs to the thread that plays:
/// a crash on another writes the last whole save at once, and then the one that the playing thread
/// hands over at the end of its frame, if it does so within a moment.
class CrashCallBack : public Component {
private:
    /// Long enough for a frame or two of a busy game, and well within the catcher's patience.
    static constexpr double kHandOverPatience = 0.5;

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPluginCall(std::string_view method);
    void SaveAsOnPause();
    void SpeakLastWords();

    const std::thread::id m_gameThread = std::this_thread::get_id();
    std::atomic<bool> m_lastWordsWanted = false;
    std::atomic<bool> m_handedOver = false;
};

}  // namespace ham

#include "SDKBundle/Internal/CrashCallBack.h"

#include <chrono>

#include "base/LocalSave.h"
#include "engine/scene/Scene.h"
#include "engine/services/PluginBridge.h"
#include "engine/services/Services.h"

namespace ham {

HAM_COMPONENT(CrashCallBack);

void CrashCallBack::OnCreate() {
    Log::Info("【CrashCallBack :Try InitCarshCallBack");
    PluginBridge& plugins = *Services::Current().plugins;
    plugins.called.Add(this, &CrashCallBack::OnPluginCall);
    plugins.CallStatic(CrashPlugin::kClass, CrashPlugin::kInit);
}

void CrashCallBack::OnPluginCall(std::string_view method) {
    if (method == CrashPlugin::kOnReady) {
        Log::Info("【CrashCallBack :InitCarshCallBack");
    } else if (method == CrashPlugin::kOnFatalSignal ||
               method == CrashPlugin::kOnUncaughtException) {
        // The saves come first: a broken process may not get as far as the log line.
        SaveAsOnPause();
        Log::Info("【CrashCallBack :{}", method);
    }
}

void CrashCallBack::SaveAsOnPause() {
    // The newest whole state goes out first, in case the game hangs while it writes the rest.
    LocalSave::SaveAtCrash();
    if (std::this_thread::get_id() == m_gameThread) {
        SpeakLastWords();
    } else {
        m_lastWordsWanted = true;
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::duration<double>{kHandOverPatience};
        while (!m_handedOver && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
    }
    LocalSave::SaveAtCrash();
}

// At the end of a frame no payment is in the making.
void CrashCallBack::OnLateUpdate() {
    if (!m_lastWordsWanted.exchange(false)) return;
    SpeakLastWords();
    LocalSave::HandOverAtCrash();
    m_handedOver = true;
}

void CrashCallBack::SpeakLastWords() {
    try {
        Scene::Instance().Broadcast(AppEvent::Crash);
    } catch (...) {
        // What the game wrote before it threw is still worth keeping.
    }
}

}  // namespace ham

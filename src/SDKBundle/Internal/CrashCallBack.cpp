#include "SDKBundle/Internal/CrashCallBack.h"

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
    // The store as it stands goes out first, in case the game hangs while it writes the rest.
    LocalSave::SaveAtCrash();
    try {
        Scene::Instance().Broadcast(AppEvent::Crash);
    } catch (...) {
        // What the game wrote before it threw is still worth keeping.
    }
    LocalSave::SaveAtCrash();
}

}  // namespace ham

#include "SDKBundle/Internal/CrashCallBack.h"

#include "base/LocalSave.h"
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
        // The save comes first: a broken process may not get as far as the log line.
        LocalSave::SaveAll();
        Log::Info("【CrashCallBack :{}", method);
    }
}

}  // namespace ham

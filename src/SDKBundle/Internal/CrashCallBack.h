#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Starts the crash catcher. When that reports a crash, the game saves what it holds in memory, as
/// on a pause, and the store is written out.
class CrashCallBack : public Component {
private:
    void OnCreate() override;
    void OnPluginCall(std::string_view method);
    void SaveAsOnPause();
};

}  // namespace ham

#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Starts the crash catcher, and writes the store out when that reports a crash.
class CrashCallBack : public Component {
private:
    void OnCreate() override;
    void OnPluginCall(std::string_view method);
};

}  // namespace ham

#pragma once

#include <string_view>

#include "engine/core/Signal.h"

namespace ham {

/// Calls to and from the plug-ins beside the game, such as the rating prompt and the crash catcher.
class PluginBridge {
public:
    virtual ~PluginBridge() = default;

    virtual void CallStatic(std::string_view className, std::string_view method) = 0;

    /// A plug-in calls back, by the name of the method that it wants run.
    Signal<std::string_view> called;
};

/// The plug-in that gives the game a last word when the process crashes.
namespace CrashPlugin {
inline constexpr std::string_view kClass = "rov.az.aziduroror.EdodiVodazid";
inline constexpr std::string_view kInit = "Init";

inline constexpr std::string_view kOnReady = "CarshInitCallBack";
inline constexpr std::string_view kOnFatalSignal = "CarshCallBack";
inline constexpr std::string_view kOnUncaughtException = "CarshHandle";
}  // namespace CrashPlugin

}  // namespace ham

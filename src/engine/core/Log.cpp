#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/App.h"

namespace ham::Log {

void Write(LogLevel level, std::string_view line) {
    // The store writes its saves on a thread of its own, and tells of a failure from there.
    static std::mutex lines;
    const std::lock_guard lock{lines};
    if (App::IsRunning() && App::Current().Config().log) {
        App::Current().Config().log(level, line);
        return;
    }
    constexpr std::array kNames{"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<size_t>(level)],
                 static_cast<int>(line.size()), line.data());
}

}  // namespace ham::Log

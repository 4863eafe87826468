#include "engine/core/Log.h"

#include <array>
#include <cstdio>

#include "engine/core/App.h"

namespace ham::Log {

void Write(LogLevel level, std::string_view line) {
    if (App::IsRunning() && App::Current().Config().log) {
        App::Current().Config().log(level, line);
        return;
    }
    constexpr std::array kNames{"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<size_t>(level)],
                 static_cast<int>(line.size()), line.data());
}

}  // namespace ham::Log

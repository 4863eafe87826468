#pragma once

#include <functional>

namespace ham {

/// While it lives, a fatal signal or an uncaught exception runs `lastWords` once, and the process
/// then dies of that signal. So it does when `lastWords` hangs, or crashes in its turn.
class CrashCatcher {
public:
    using LastWords = std::function<void(bool uncaughtException)>;

    explicit CrashCatcher(LastWords lastWords);
    ~CrashCatcher();
    CrashCatcher(const CrashCatcher&) = delete;
    CrashCatcher& operator=(const CrashCatcher&) = delete;

private:
    LastWords m_lastWords;
};

}  // namespace ham

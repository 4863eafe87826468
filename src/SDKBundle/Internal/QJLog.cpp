/*
 * Filters the bundle's log lines by one level, held for the whole run, and passes the rest to the
 * engine's log with their tag in front. Initialize sets the level and also lifts an earlier
 * DisableLogs.
 */
#include "SDKBundle/Internal/QJLog.h"

#include "engine/core/App.h"

namespace ham::QJLog {
namespace {

struct Filter : Singleton<Filter> {
    QJLogLevel level = QJLogLevel::ERROR;
    bool enabled = true;
};

void Write(QJLogLevel needed, LogLevel level, std::string_view tag, std::string_view message) {
    // Levels rise from ERROR (0) to DEBUG (2): a filter at WARNING (1) passes LogE and LogW but
    // drops Log, which needs 2.
    if (!IsLogsEnabled() || Filter::Instance().level < needed) return;
    Log::Write(level, fmt::format(" SDKBundle/{}: {}", tag, message));
}

}  // namespace

void Initialize(QJLogLevel level) {
    Filter::Instance().level = level;
    Filter::Instance().enabled = true;
}

void Log(std::string_view tag, std::string_view message) {
    Write(QJLogLevel::DEBUG, LogLevel::Info, tag, message);
}

void LogW(std::string_view tag, std::string_view message) {
    Write(QJLogLevel::WARNING, LogLevel::Warning, tag, message);
}

void LogE(std::string_view tag, std::string_view message) {
    Write(QJLogLevel::ERROR, LogLevel::Error, tag, message);
}

void DisableLogs() {
    Filter::Instance().enabled = false;
}

bool IsLogsEnabled() {
    return Filter::Instance().enabled;
}

}  // namespace ham::QJLog

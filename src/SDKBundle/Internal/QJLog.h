#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>

namespace ham {

BOOST_DEFINE_ENUM_CLASS(QJLogLevel, ERROR, WARNING, DEBUG)

/// The bundle's tagged log lines. Until Initialize, only errors are written.
namespace QJLog {

inline constexpr std::string_view kStartUpTag = "QJSDKBundle";

void Initialize(QJLogLevel level);
void Log(std::string_view tag, std::string_view message);
void LogW(std::string_view tag, std::string_view message);
void LogE(std::string_view tag, std::string_view message);

/// Silences the bundle's lines until the next Initialize.
void DisableLogs();
bool IsLogsEnabled();

}  // namespace QJLog
}  // namespace ham

#pragma once
// The engine's log: one line per message on standard error, with a level tag.
// Tests capture it by installing a sink. (It sits in the base library so that
// every module can use it.)
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view m) { Log(LogLevel::Debug, m); }
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Where messages go without a sink: one tagged line on standard error. A sink
// that only watches the log passes lines on to it.
void LogToStandardError(LogLevel level, std::string_view message);

// Replaces where messages go (null restores standard error); returns the old sink.
LogSink SetLogSink(LogSink sink);

}  // namespace eng

/*
 * Sends each message to the installed sink, or to standard error when there is none.
 */
#include "engine/scene/log.h"

#include <cstdio>

namespace eng {
namespace {
// Built on first use, so logging also works during static initialisation.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (Sink()) {
    Sink()(level, message);
    return;
  }
  LogToStandardError(level, message);
}

void LogToStandardError(LogLevel level, std::string_view message) {
  // The precision bounds the read, since a string_view need not end in a null.
  std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) {
  LogSink old = std::move(Sink());
  Sink() = std::move(sink);
  return old;
}

}  // namespace eng

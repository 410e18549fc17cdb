#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace hangars {

enum class LogLevel { Debug, Warning, Error };

// Receives the lines of one engine.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

// Writes to the log of the engine that is being stepped. Without one, warnings and errors go to standard
// error.
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args values);

template <class... Values>
void Log(fmt::format_string<Values...> format, Values&&... values) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(values...));
}

// Something went wrong outside the game: a request failed, a file was damaged.
template <class... Values>
void LogWarning(fmt::format_string<Values...> format, Values&&... values) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(values...));
}

// The game itself is at fault. Play goes on, but a test that does not expect the line fails.
template <class... Values>
void LogError(fmt::format_string<Values...> format, Values&&... values) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(values...));
}

// An error for a picture, sound or text that does not exist, written once for each name.
void LogMissing(std::string_view kind, std::string_view name);

}  // namespace hangars

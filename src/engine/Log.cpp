/*
 * Sends lines to the current engine's sink, or to standard error when there is no engine or no
 * sink.
 */
#include "engine/Log.h"

#include <cstdio>

#include "engine/EngineParts.h"

namespace hangars {

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args values) {
    const Engine::Options* options = Engine::HasCurrent() ? &CurrentParts().options : nullptr;
    if (options && options->log) {
        // A line below the threshold is dropped before it is formatted.
        if (level >= options->leastLogged) options->log(level, fmt::vformat(format, values));
    } else if (level != LogLevel::Debug) {
        fmt::print(stderr, "{}\n", fmt::vformat(format, values));
    }
}

void LogMissing(std::string_view kind, std::string_view name) {
    const std::string line = fmt::format("missing {}: {}", kind, name);
    // The insertion succeeds only for a new line; without an engine nothing is remembered.
    if (!Engine::HasCurrent() || CurrentParts().reportedMissing.insert(line).second) LogError("{}", line);
}

}  // namespace hangars

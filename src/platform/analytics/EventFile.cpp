/*
 * Appends each event to a file as one line of JSON, opening the file afresh for every write. A
 * line that would take the file past its limit first has it renamed, and the append then starts a
 * new one.
 */
#include "platform/analytics/EventFile.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "platform/web/Json.h"

namespace hangars::platform {
namespace {

std::string LineOf(const AnalyticsEvent& event) {
    std::string parameters;
    for (const EventParameter& parameter : event.parameters) {
        const int* number = std::get_if<int>(&parameter.value);
        // Numbers go in bare and texts quoted, with a comma before all but the first.
        parameters += fmt::format(
            "{}{}:{}", parameters.empty() ? "" : ",", Json::Quote(parameter.name),
            number ? std::to_string(*number) : Json::Quote(std::get<std::string>(parameter.value)));
    }
    return fmt::format(R"({{"time":{},"user":{},"event":{},"parameters":{{{}}}}})", Json::Quote(event.time),
                       Json::Quote(event.userId), Json::Quote(event.name), parameters) +
           '\n';
}

}  // namespace

DependencyStatus EventFile::Prepare() {
    // Append mode creates a missing file and leaves the contents of an existing one alone.
    return std::ofstream(path_, std::ios::app) ? DependencyStatus::Available
                                               : DependencyStatus::UnavailableOther;
}

// An event that cannot be written is lost; that is no reason to trouble the player.
void EventFile::Record(const AnalyticsEvent& event) {
    const std::string line = LineOf(event);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // A missing file sets the error and skips this. At 262,100 bytes, a line of 50 would pass
    // 262,144, so the file moves first.
    if (!error && size + line.size() > kSizeLimit) {
        std::filesystem::rename(path_, path_ + ".1", error);
        // Appending after a failed rename would let the file outgrow its limit.
        if (error) return;
    }
    std::ofstream(path_, std::ios::app) << line;
}

}  // namespace hangars::platform

/*
 * Serves analytics from the machine itself. Events get the current user and time and go straight
 * to the sink. Remote values pass through three maps: Fetch copies the settings into one, Activate
 * makes that copy current, and RemoteValue falls back from the current map to the defaults.
 * Completion callbacks are posted to the platform's executor, and some of those actions capture
 * this object, so it must outlive them.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <array>
#include <ctime>
#include <utility>

#include "engine/Clock.h"
#include "platform/Platform.h"

namespace hangars::platform {
namespace {

std::string UtcNow() {
    const auto seconds = static_cast<std::time_t>(Clock::Get().utcSeconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // Sized by the sample: 20 characters and the closing zero. strftime returns 20 without the
    // zero, which is the length the string needs.
    std::array<char, sizeof "1970-01-01T00:00:00Z"> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%FT%TZ", &parts)};
}

}  // namespace

LocalAnalytics::LocalAnalytics(Platform& platform, std::unique_ptr<EventSink> sink)
    : platform_(platform), sink_(std::move(sink)) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    platform_.executor.Post([this, onDone = std::move(onDone)] { onDone(sink_->Prepare()); });
}

void LocalAnalytics::SetUserId(std::string id) { userId_ = std::move(id); }

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    // Events logged while collection is off are dropped, not kept for later.
    if (isCollecting_) sink_->Record({std::string(name), parameters, userId_, UtcNow()});
}

void LocalAnalytics::SetDefaults(Values defaults, std::function<void()> onDone) {
    defaults_ = std::move(defaults);
    platform_.executor.Post(std::move(onDone));
}

// The settings are always at hand, so there is nothing to cache.
void LocalAnalytics::Fetch(float /*cacheSeconds*/, std::function<void(TaskOutcome)> onDone) {
    platform_.executor.Post([this, onDone = std::move(onDone)] {
        // Runs inside the posted action, so an Activate called before then still copies the
        // earlier values.
        fetched_ = platform_.settings.remote;
        lastFetch_ = {.status = FetchInfo::Status::Success, .fetchTime = UtcNow()};
        onDone(TaskOutcome::Completed);
    });
}

void LocalAnalytics::Activate(std::function<void()> onDone) {
    active_ = fetched_;
    platform_.executor.Post(std::move(onDone));
}

std::string LocalAnalytics::RemoteValue(std::string_view key) const {
    for (const Values* values : {&active_, &defaults_}) {
        // A key that is present with an empty value counts as found and hides its default.
        if (const auto value = values->find(key); value != values->end()) return value->second;
    }
    return {};
}

}  // namespace hangars::platform

/*
 * Declares the local analytics and the state its calls share: the user id stamped on events, the
 * collection switch, and the remote values in their stages from fetched to active.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/EventSink.h"

namespace hangars::platform {

class Platform;

// Analytics that never leave the machine: events go to a sink, and remote values come from the settings.
class LocalAnalytics : public Analytics {
public:
    LocalAnalytics(Platform& platform, std::unique_ptr<EventSink> sink);

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }
    void SetUserId(std::string id) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

    void SetDefaults(Values defaults, std::function<void()> onDone) override;
    void Fetch(float cacheSeconds, std::function<void(TaskOutcome)> onDone) override;
    FetchInfo LastFetch() const override { return lastFetch_; }
    void Activate(std::function<void()> onDone) override;
    std::string RemoteValue(std::string_view key) const override;

private:
    // Held by reference, so the platform must outlive this object.
    Platform& platform_;
    std::unique_ptr<EventSink> sink_;
    // Events are recorded from the start, until SetCollectionEnabled turns them off.
    bool isCollecting_ = true;
    std::string userId_;
    // Reports Pending until the first posted fetch has run.
    FetchInfo lastFetch_;
    Values defaults_;
    // What the latest fetch read. RemoteValue does not look here, so new values stay unseen until
    // Activate copies them to active_.
    Values fetched_;
    Values active_;
};

}  // namespace hangars::platform

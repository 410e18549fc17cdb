#pragma once

#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace hangars::platform {

struct AnalyticsEvent {
    std::string name;
    std::vector<EventParameter> parameters;
    std::string userId;
    std::string time;
};

// Where usage events end up. Owned by the LocalAnalytics.
class EventSink {
public:
    virtual ~EventSink() = default;

    // Gets ready to record, and says whether that worked.
    virtual DependencyStatus Prepare() = 0;
    virtual void Record(const AnalyticsEvent& event) = 0;
};

}  // namespace hangars::platform

#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/analytics/EventSink.h"

namespace hangars::platform {

// Usage events as a file of JSON lines. When it is full it becomes "<path>.1", replacing the one before,
// so the two together never take more than twice the limit.
class EventFile final : public EventSink {
public:
    static constexpr std::size_t kSizeLimit = 256 << 10;

    explicit EventFile(std::string path) : path_(std::move(path)) {}

    DependencyStatus Prepare() override;
    void Record(const AnalyticsEvent& event) override;

private:
    std::string path_;
};

}  // namespace hangars::platform

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hangars::platform {

struct EventParameter {
    std::string name;
    std::variant<int, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

// The enumerator's name, as in "UnavailableOther".
std::string_view NameOf(DependencyStatus status);

enum class TaskOutcome { Completed, Faulted, Cancelled };

// How the last fetch of the remote values went.
struct FetchInfo {
    enum class Status { Pending, Success, Failure };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    std::string fetchTime;  // This and the next are texts for the log.
    std::string throttledUntil;
};

// Usage events and remote configuration. Owned by the Platform.
class Analytics {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~Analytics() = default;

    // Finds out whether the service can work, after repairing what it can.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;

    virtual void SetDefaults(Values defaults, std::function<void()> onDone) = 0;
    // Values fetched less than `cacheSeconds` ago may be used again.
    virtual void Fetch(float cacheSeconds, std::function<void(TaskOutcome)> onDone) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Makes the fetched values the current ones.
    virtual void Activate(std::function<void()> onDone) = 0;
    // The current value, else its default, else an empty text.
    virtual std::string RemoteValue(std::string_view key) const = 0;
};

}  // namespace hangars::platform

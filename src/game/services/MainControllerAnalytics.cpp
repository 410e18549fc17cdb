/*
 * Sets up analytics and the remote configuration as a chain of callbacks: dependencies, then
 * defaults, then the fetch, then activation. Each step starts the next, and the steps after the
 * dependency check are static, so they need no living controller. The fetched values are only
 * logged here.
 */
#include "engine/Log.h"
#include "game/services/GameUtil.h"
#include "game/services/MainController.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

using platform::FetchInfo;
using platform::TaskOutcome;

constexpr float kAlwaysFetch = 0;  // Seconds for which fetched values may be used again.

platform::Analytics& Analytics() { return *platform::Platform::Get().analytics; }

const char* Describe(TaskOutcome outcome) {
    if (outcome == TaskOutcome::Cancelled) return "was cancelled";
    return outcome == TaskOutcome::Faulted ? "met an error" : "completed";
}

}  // namespace

void MainController::InitFirebase() {
    // The set-up goes on when the scene is left meanwhile.
    Analytics().CheckDependencies([self = Ref(this)](platform::DependencyStatus status) {
        // Only this field needs the controller; the rest of the set-up works without it.
        if (self) self->firebaseDependencyStatus = status;
        if (status != platform::DependencyStatus::Available) {
            LogWarning("The analytics service's dependencies are unresolved: {}", NameOf(status));
            return;
        }
        Analytics().SetCollectionEnabled(true);
        InitializeFirebaseRemoteConfig();
        // Set once the configuration's set-up has been started, which does not mean that its
        // values have arrived.
        GameUtil::GetInstance().hasInitedFirebase = true;
    });
}

// No defaults are given, but the fetch still waits for this call to report back.
void MainController::InitializeFirebaseRemoteConfig() { Analytics().SetDefaults({}, FetchRemoteConfigAsync); }

void MainController::FetchRemoteConfigAsync() { Analytics().Fetch(kAlwaysFetch, FetchComplete); }

void MainController::FetchComplete(TaskOutcome outcome) {
    Log("The remote configuration's fetch {}.", Describe(outcome));

    // The outcome serves only the log line above; what happens next depends on the service's own
    // record of the last fetch.
    const FetchInfo info = Analytics().LastFetch();
    if (info.status == FetchInfo::Status::Success) {
        // The values are read inside the callback, after activation. The time is copied into it
        // because info is local to this function.
        Analytics().Activate([fetchTime = info.fetchTime] {
            Log("-- Remote data loaded and ready (last fetch time {0}).", fetchTime);
            Log("-- fly_home_inter: {}", Analytics().RemoteValue("fly_home_inter"));
        });
    } else if (info.status == FetchInfo::Status::Pending) {
        Log("-- Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::FailureReason::Throttled) {
        Log("-- Fetch throttled until {}", info.throttledUntil);
    } else if (info.failureReason == FetchInfo::FailureReason::Error) {
        Log("-- Fetch failed for unknown reason");
    }
}

}  // namespace hangars

/*
 * Logs events and reads remote values once the analytics service has reported itself available.
 * The overloads for a bare name or a single parameter go through TrackOrHold, which ends in the
 * overload with a list, and that one drops whatever comes before hasInitedFirebase is set.
 */
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

platform::Analytics& Analytics() { return *platform::Platform::Get().analytics; }

}  // namespace

void GameUtil::TrackEvent(std::string_view eventName) { TrackOrHold(eventName, {}); }

void GameUtil::TrackEvent(std::string_view eventName, std::string_view parameterName, int parameterValue) {
    TrackOrHold(eventName, {{std::string(parameterName), parameterValue}});
}

void GameUtil::TrackEvent(std::string_view eventName, std::string_view parameterName,
                          std::string_view parameterValue) {
    TrackOrHold(eventName, {{std::string(parameterName), std::string(parameterValue)}});
}

void GameUtil::TrackEvent(std::string_view eventName,
                          const std::vector<platform::EventParameter>& parameters) {
    if (hasInitedFirebase) Analytics().LogEvent(eventName, parameters);
}

void GameUtil::TrackOrHold(std::string_view eventName, std::vector<platform::EventParameter> parameters) {
    if (hasInitedFirebase || isFirebaseCheckedDependencies) {
        TrackEvent(eventName, parameters);
        return;
    }
    // Set before the answer arrives, so that events sent meanwhile do not start a second check.
    isFirebaseCheckedDependencies = true;
    // The name is copied because a string_view may outlive its text by the time the answer comes.
    Analytics().CheckDependencies([this, name = std::string(eventName),
                                   held = std::move(parameters)](platform::DependencyStatus status) {
        // On another status the held event is dropped, and TrackOrHold makes no further check.
        if (status != platform::DependencyStatus::Available) return;
        hasInitedFirebase = true;
        TrackEvent(name, held);
    });
}

int GameUtil::GetRemoteConfigValue(std::string_view key, int defaultValue) const {
    // The default serves only until analytics is ready; after that, a value that is no whole
    // number reads as 0.
    return hasInitedFirebase ? ParseWholeNumber(Analytics().RemoteValue(key)).value_or(0) : defaultValue;
}

std::string GameUtil::GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) const {
    const std::string value = hasInitedFirebase ? Analytics().RemoteValue(key) : "";
    return value.empty() ? std::string(defaultValue) : value;
}

}  // namespace hangars

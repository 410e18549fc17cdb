/*
 * Maps a status to a fixed text; a value without a case of its own also leaves the switch and
 * yields "UnavailableOther".
 */
#include "platform/analytics/Analytics.h"

namespace hangars::platform {

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace hangars::platform

/*
 * Supplies the build's developer flag and a device id that is fetched once and then kept in the
 * shared instance.
 */
#include "game/services/MyCommon.h"

#include "engine/Service.h"
#include "game/services/AndroidCommonPlugins.h"

namespace hangars {
namespace {

constexpr std::size_t kLongestDeviceId = 40;

}  // namespace

bool MyCommon::IsDeveloperBuild() { return HANGARS_DEVELOPER; }

std::string MyCommon::GetDeviceID() {
    std::string& cached = Service<MyCommon>().deviceID;
    if (cached.empty()) cached = GetConvertedDeviceID(AndroidCommonPlugins::GetInstance().GetDeviceId());
    return cached;
}

std::string MyCommon::GetConvertedDeviceID(std::string_view deviceId) {
    // Shorter ids pass unchanged, as substr stops at the end; one of 45 characters loses its last
    // 5.
    return std::string(deviceId.substr(0, kLongestDeviceId));
}

}  // namespace hangars

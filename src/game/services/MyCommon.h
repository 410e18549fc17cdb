#pragma once

#include <string>
#include <string_view>

namespace hangars {

// The version of this build and the id of this device.
class MyCommon {
public:
    // Sent to both servers, and compared with the versions that the update check announces.
    static constexpr int CurrentVersionCode = 25;
    static constexpr const char* CurrentVersionString = "2.5.0";

    // Whether the build was configured with HANGARS_DEVELOPER.
    static bool IsDeveloperBuild();

    // Empty without the Android plug-in; then the device is asked again on the next call.
    static std::string GetDeviceID();
    // Cuts an id to the 40 characters that the server takes.
    static std::string GetConvertedDeviceID(std::string_view deviceId);

private:
    std::string deviceID;
};

}  // namespace hangars

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/JavaBridge.h"

namespace hangars::platform {
class Executor;
}

namespace hangars {

// The Android plug-in of a TestDevice: it answers from a table and notes what it was asked.
struct FakePlugin {
    std::unique_ptr<platform::JavaBridge> MakeBridge(platform::Executor& executor);

    // By method.
    std::map<std::string, platform::JavaValue, std::less<>> answers = {
        {"getLanguage", std::string("en-US")},     {"getCountryCode", std::string("GB")},
        {"getDeviceId", std::string("device-1")},  {"haveInternetConnection", true},
        {"getDeviceOSVersion", std::string("14")}, {"getNetworkSignalStrength", 3},
    };
    std::string chosenPhoto;  // The path that "browsePhoto" sends to its receiver, a frame later.
    bool hasClass = true;
    bool hasActivity = true;

    std::vector<std::string> calls;  // As "vibrate(activity, 200)".
};

}  // namespace hangars

#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "support/TestDevice.h"

namespace hangars {

// An engine and a platform with no scene loaded, for tests of classes that need only the services.
class BareGame {
public:
    BareGame() { platform::Platform::Install(device.MakePlatform()); }

    void Run(double seconds) {
        constexpr double kFrame = 1.0 / 60;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) engine.Step(kFrame);
    }

    TestDevice device;
    Engine engine{{.assetFolder = HANGARS_ASSETS, .log = FailOnError}};

private:
    static void FailOnError(LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) ADD_FAILURE() << line;
    }
};

}  // namespace hangars

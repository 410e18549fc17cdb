#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace hangars::platform {

// An engine with a platform and no scenes.
class BareGame {
public:
    static constexpr double kFrame = 1.0 / 64;

    // The platform is made once there is a log for it to write to.
    explicit BareGame(const std::function<std::unique_ptr<Platform>()>& make)
        : engine_({.log = [this](LogLevel, std::string_view line) { log.append(line) += '\n'; }}),
          platform_(Platform::Install(make())) {}

    Platform* operator->() { return &platform_; }

    void Step() { engine_.Step(kFrame); }

    void Run(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrame) Step();
    }

    // For what another thread brings about.
    void RunUntil(const std::function<bool()>& isDone) {
        for (; !isDone(); std::this_thread::yield()) Step();
    }

    std::string log;

private:
    Engine engine_;
    Platform& platform_;
};

}  // namespace hangars::platform

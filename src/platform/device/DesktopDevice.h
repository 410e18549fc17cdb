/*
 * Declares the desktop device, which stores the server's host and asks the system for everything
 * else.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/device/Device.h"

namespace hangars::platform {

// A Linux desktop.
class DesktopDevice final : public Device {
public:
    // Expects a bare host: "localhost" is recognised as this machine, but "localhost:80" would not
    // match.
    explicit DesktopDevice(std::string serverHost) : serverHost_(std::move(serverHost)) {}

    bool IsAndroid() const override { return false; }
    std::string OperatingSystem() const override;
    std::string Model() const override;
    float ScreenDpi() const override;
    Reachability NetworkReachability() const override;

    void KeepScreenAwake(bool awake) override;
    bool Launch(const std::string& url) override;

private:
    std::string serverHost_;
};

}  // namespace hangars::platform

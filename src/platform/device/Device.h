#pragma once

#include <string>

namespace hangars::platform {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// Facts about the machine, and the few things that the game asks of its system. Owned by the Platform.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsAndroid() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    // Dots per inch; 0 when the screen does not say.
    virtual float ScreenDpi() const = 0;
    // A server on this machine counts as a local network.
    virtual Reachability NetworkReachability() const = 0;

    // False leaves the screen's sleep to the system's setting.
    virtual void KeepScreenAwake(bool awake) = 0;
    // Hands an address to the browser or the mail program. The game goes through Platform::OpenUrl and
    // Platform::OpenOutsideUrl, which check it first.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace hangars::platform

/*
 * Answers questions about a Linux machine from uname, the kernel's product name file, SDL and the
 * list of network interfaces. Only the server's host is stored; the facts are asked for again at
 * each call.
 */
#include "platform/device/DesktopDevice.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace hangars::platform {
namespace {

constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

utsname SystemNames() {
    // Zeroed first, so that a failed uname leaves empty texts.
    utsname names{};
    uname(&names);
    return names;
}

bool IsThisMachine(const std::string& host) {
    // Compares text only and resolves no names.
    return host == "localhost" || host == "::1" || host.starts_with("127.") || host == SystemNames().nodename;
}

bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    // When the system will not say, a connection attempt is the better judge.
    if (getifaddrs(&first) != 0) return true;
    // Frees the whole list on both ways out of the function, including the return inside the loop.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface can come without an address, and its pointer is then null.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback runs even on a machine with no connection, so it does not count as a link.
        const bool isRunning = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        if (isRunning && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string DesktopDevice::Model() const {
    std::string model;
    std::ifstream file(kProductNameFile);
    // A file that cannot be opened makes getline fail, so that case and an empty first line both
    // give "PC".
    return std::getline(file, model) && !model.empty() ? model : "PC";
}

float DesktopDevice::ScreenDpi() const {
    float dpi = 0;
    // Asks about the first display only, and for its diagonal density.
    return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

Reachability DesktopDevice::NetworkReachability() const {
    // A server on this machine needs no link, so the interfaces are looked at only for other
    // hosts. CarrierData is never the answer here.
    return IsThisMachine(serverHost_) || HasNetworkLink() ? Reachability::LocalNetwork
                                                          : Reachability::NotReachable;
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// SDL passes the address to the desktop's opener as one argument, with no shell to read it.
bool DesktopDevice::Launch(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace hangars::platform

/*
 * Puts a desktop Platform together, with saves, files and analytics all kept under one data
 * folder. The order of the steps matters, because later services read or refer to parts that
 * earlier steps have filled in.
 */
#include "platform/Desktop.h"

#include <cstdlib>
#include <utility>

#include "platform/Platform.h"
#include "platform/StartupError.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/analytics/EventFile.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopPictureChooser.h"
#include "platform/device/FileSystem.h"
#include "platform/save/DiskStorage.h"
#include "platform/store/TestStoreClient.h"
#include "platform/web/CurlClient.h"

namespace hangars::platform {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// XDG_DATA_HOME=/data gives /data/four-hangars. Without it, HOME=/home/me gives
// /home/me/.local/share/four-hangars.
std::string DefaultDataFolder() {
    if (const std::string data = Environment("XDG_DATA_HOME"); !data.empty()) return data + "/four-hangars";
    if (const std::string home = Environment("HOME"); !home.empty())
        return home + "/.local/share/four-hangars";
    throw StartupError("there is no home folder to keep the saves in; name a data folder");
}

std::unique_ptr<Platform> MakeDesktopPlatform(Settings settings, const std::string& dataFolder) {
    auto storage = std::make_unique<DiskStorage>(dataFolder);

    auto platform = std::make_unique<Platform>();
    platform->settings = std::move(settings);
    // Has to be read before the next step moves `storage` away and leaves it null.
    platform->installationToken = storage->Key().Token();
    platform->saves = std::make_unique<SaveFiles>(std::move(storage));
    platform->files = std::make_unique<FileSystem>(dataFolder);
    // Takes the host from the platform's copy, since `settings` has been moved from.
    platform->device = std::make_unique<DesktopDevice>(platform->settings.server.host);
    platform->http = std::make_unique<CurlClient>();
    // This service and the store are built with a reference to the platform. It lives on the heap,
    // so its address stays the same when the pointer is returned.
    platform->analytics = std::make_unique<LocalAnalytics>(
        *platform, std::make_unique<EventFile>(dataFolder + "/analytics.jsonl"));
    platform->store = std::make_unique<TestStoreClient>(*platform);
    platform->adverts = std::make_unique<HouseAdverts>(platform->executor, platform->overlay);
    const std::string home = Environment("HOME");
    platform->pictures = std::make_unique<DesktopPictureChooser>(DesktopPictureChooser::Ways{
        .searchPath = Environment("PATH"), .startFolder = home.empty() ? "/" : home});
    return platform;
}

}  // namespace hangars::platform

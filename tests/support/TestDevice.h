#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"
#include "platform/analytics/EventSink.h"
#include "platform/device/Device.h"
#include "platform/device/PictureChooser.h"
#include "platform/save/SaveStorage.h"
#include "platform/web/HttpClient.h"
#include "support/FakePlugin.h"

namespace hangars::platform {
class Platform;
}

namespace hangars {

// A machine for a game to run on, wholly in memory and on the engine's clock. It outlives its games: a new
// one on the same device finds the last whole frame that the one before it saved, and a copy of the device
// is that frame kept for later. The store client, the adverts and the analytics are the real ones.
struct TestDevice {
    // Gives the platform for Platform::Install. The device must outlive it and stay where it is.
    std::unique_ptr<platform::Platform> MakePlatform();

    // The recorded events as "Shop" or "Change_Language lan=ZH-HK".
    std::vector<std::string> EventLines() const;

    // Read when a platform is made.
    platform::Settings settings;
    std::string installationToken = std::string(64, 'a');  // Each device on one server needs its own.
    std::optional<FakePlugin> plugin;                      // With one, the device is an Android.
    // Anywhere else the desktop's picture chooser gives this answer, a frame after it was opened.
    platform::PictureChooser::Answer pictureChooser{.hasChooser = false};

    // Read whenever the game asks.
    float dpi = 160;
    platform::Reachability reachability = platform::Reachability::LocalNetwork;
    platform::DependencyStatus analyticsStatus = platform::DependencyStatus::Available;
    std::optional<platform::FetchInfo> fetchInfo;  // Replaces the outcome of fetching the remote values.
    bool isDiskFull = false;                       // For `files`.
    // Answers a request when it is sent; nothing means silence until the time-out. Without a handler every
    // request fails as if no server were there.
    std::function<std::optional<platform::HttpReply>(const platform::HttpRequest&)> web;
    float webDelay = 0.1F;       // Unscaled seconds until a reply reaches the game.
    int webRepliesUnderWay = 0;  // Kept by the running game's web client.

    // What the games have left behind.
    std::map<std::string, platform::SaveEntries> saveFiles;
    std::map<std::string, std::string> files;  // By path; the data folder is "/data".
    std::vector<platform::HttpRequest> requests;
    std::vector<platform::AnalyticsEvent> events;
    std::vector<std::string> openedUrls;
    std::vector<std::string> chooserTitles;
    bool isScreenKeptAwake = false;
};

// The value of a form field or a header, or an empty text.
std::string FieldValue(const std::vector<platform::HttpField>& fields, std::string_view name);

}  // namespace hangars

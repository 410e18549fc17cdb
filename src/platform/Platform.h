#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "platform/Executor.h"
#include "platform/NativeMessageBox.h"
#include "platform/Overlay.h"
#include "platform/Settings.h"
#include "platform/adverts/Adverts.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/PictureChooser.h"
#include "platform/save/SaveFiles.h"
#include "platform/store/Store.h"
#include "platform/web/HttpClient.h"
#include "platform/web/WebRequest.h"

namespace hangars::platform {

// Everything that the game asks of the machine and of outside services. Each engine owns one, put
// together for the desktop or for a test. Callbacks arrive on the main thread, during a later frame.
class Platform : public Object {
public:
    static constexpr const char* kTokenHeader = "X-Installation-Token";

    // The platform of the engine that is being stepped.
    static Platform& Get();
    // Hands a platform to the current engine, which from then on steps it with every frame.
    static Platform& Install(std::unique_ptr<Platform> platform);

    // Starts a request. One to the configured server carries the installation's token, and no other does.
    WebRequest Send(HttpRequest request);
    void Send(HttpRequest request, HttpClient::OnReply onReply);

    // Opens an address of our own, web or mail. An empty one does nothing. True when it was opened.
    bool OpenUrl(std::string_view url);
    // The same for an address that came from outside: only http and https are opened.
    bool OpenOutsideUrl(std::string_view url);

    Settings settings;
    std::string installationToken;  // Proves to the server whose accounts are ours. Never logged.
    Executor executor;
    NativeMessageBox messageBox;
    Overlay overlay;

    std::unique_ptr<SaveFiles> saves;
    std::unique_ptr<Files> files;
    std::unique_ptr<Device> device;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Store> store;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<JavaBridge> java;          // Null anywhere but on Android.
    std::unique_ptr<PictureChooser> pictures;  // Null on Android, where the plug-in picks photos.
};

}  // namespace hangars::platform

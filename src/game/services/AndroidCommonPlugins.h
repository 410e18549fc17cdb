#pragma once

#include <memory>
#include <string>

namespace hangars {

namespace platform {
class JavaObject;
}

// The bridge to our Android plug-in, which knows what the engine does not. Anywhere else it stays unbound,
// and every call does nothing or gives its neutral answer. The engine owns it.
class AndroidCommonPlugins {
public:
    // The first call binds the bridge. It throws when that fails, and no later call tries again.
    static AndroidCommonPlugins& GetInstance();

    bool IsBound() const { return commonPlugins && context; }

    std::string GetLanguage();  // A tag such as "zh-HK".
    std::string GetCountryCode();
    std::string GetDeviceId();
    std::string GetDeviceOSVersion();
    bool HaveInternetConnection();
    int GetNetworkSignalStrength();  // -1 when unknown.

    // Opens the picture chooser. The path goes to OnImagePathReceived of the scene object of that name.
    void BrowsePhoto(const std::string& receiver);
    void ShareMessage(const std::string& dialogTitle, const std::string& subject, const std::string& message);
    void Vibrate(int milliseconds);
    void CopyToClipboard(const std::string& text);
    void OpenFacebookURL(const std::string& appUrl, const std::string& webUrl);

private:
    void Init();
    // Calls the plug-in with the activity ahead of the arguments.
    template <class Result, class... Arguments>
    Result Call(Result neutral, const char* method, Arguments... arguments);

    std::shared_ptr<platform::JavaObject> commonPlugins;
    std::shared_ptr<platform::JavaObject> context;  // The current activity.
};

}  // namespace hangars

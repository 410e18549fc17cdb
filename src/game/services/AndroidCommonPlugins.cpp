/*
 * Forwards calls to a Java object and turns its replies into C++ values, with a neutral value
 * wherever there is no usable reply. GetInstance binds the object and the activity on first use
 * and also installs the handler for messages from Java. A picked picture comes back that way, not
 * as the result of BrowsePhoto.
 */
#include "game/services/AndroidCommonPlugins.h"

#include "engine/Scene.h"
#include "engine/Service.h"
#include "game/menu/pages/GUISettings.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

constexpr const char* kPluginClass = "com.tarvelin.AndroidCommonPlugins";
// Passed as the neutral value by calls whose reply is ignored.
constexpr std::monostate kNoResult;

// A reply of a type other than the neutral value's counts as no answer.
template <class Result>
Result ResultOr(const platform::JavaValue& value, Result neutral) {
    const Result* result = std::get_if<Result>(&value);
    return result ? *result : neutral;
}

void DeliverMessage(const std::string& object, const std::string& method, const std::string& text) {
    // The only message passed on; others are dropped, as is one whose object has no GUISettings.
    if (method != "OnImagePathReceived") return;
    if (auto* receiver = Scene::Get().FindComponent<GUISettings>(object)) receiver->OnImagePathReceived(text);
}

}  // namespace

AndroidCommonPlugins& AndroidCommonPlugins::GetInstance() {
    // The service is registered before Init runs, so if Init throws, the next call finds it here
    // and does not bind again.
    if (auto* existing = FindService<AndroidCommonPlugins>()) return *existing;
    AndroidCommonPlugins& bridge = Service<AndroidCommonPlugins>();
    bridge.Init();
    return bridge;
}

void AndroidCommonPlugins::Init() {
    platform::JavaBridge* java = platform::Platform::Get().java.get();
    // Without Java both pointers stay null, which is what IsBound tests.
    if (!java) return;
    commonPlugins = java->CallStatic(kPluginClass, "getInstance");
    context = java->CurrentActivity();
    java->onMessage = DeliverMessage;
}

// The neutral value also sets the result type: -1 asks for an int. Text needs std::string(), since
// "" would make it a char pointer.
template <class Result, class... Arguments>
Result AndroidCommonPlugins::Call(Result neutral, const char* method, Arguments... arguments) {
    return IsBound() ? ResultOr(commonPlugins->Call(method, {context, arguments...}), neutral) : neutral;
}

std::string AndroidCommonPlugins::GetLanguage() {
    // This call takes no activity, so the plug-in object alone is enough.
    return commonPlugins ? ResultOr(commonPlugins->Call("getLanguage", {}), std::string()) : "";
}

std::string AndroidCommonPlugins::GetCountryCode() { return Call(std::string(), "getCountryCode"); }

std::string AndroidCommonPlugins::GetDeviceId() { return Call(std::string(), "getDeviceId"); }

std::string AndroidCommonPlugins::GetDeviceOSVersion() {
    return IsBound() ? ResultOr(commonPlugins->Call("getDeviceOSVersion", {}), std::string()) : "";
}

bool AndroidCommonPlugins::HaveInternetConnection() { return Call(false, "haveInternetConnection"); }

int AndroidCommonPlugins::GetNetworkSignalStrength() { return Call(-1, "getNetworkSignalStrength"); }

void AndroidCommonPlugins::BrowsePhoto(const std::string& receiver) {
    Call(kNoResult, "browsePhoto", receiver);
}

void AndroidCommonPlugins::ShareMessage(const std::string& dialogTitle, const std::string& subject,
                                        const std::string& message) {
    Call(kNoResult, "showShareDialog", dialogTitle, subject, message);
}

void AndroidCommonPlugins::Vibrate(int milliseconds) { Call(kNoResult, "vibrate", milliseconds); }

void AndroidCommonPlugins::CopyToClipboard(const std::string& text) {
    Call(kNoResult, "copyToClipboard", text);
}

void AndroidCommonPlugins::OpenFacebookURL(const std::string& appUrl, const std::string& webUrl) {
    Call(kNoResult, "openFacebookURL", appUrl, webUrl);
}

}  // namespace hangars

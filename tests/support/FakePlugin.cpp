/*
 * Plays the Java side of the Android plug-in, so that code written against a JavaBridge runs
 * without a device. MakeBridge gives a bridge, the bridge hands out plug-in objects and
 * activities, and a call on a plug-in object is noted and then answered from the table. Bridge and
 * plug-in objects hold references to the one FakePlugin, so a test can change its fields between
 * calls, and it has to outlive them, as does the executor.
 */
#include "support/FakePlugin.h"

#include <stdexcept>

#include "platform/Executor.h"

namespace hangars {
namespace {

using platform::JavaObject;
using platform::JavaValue;

constexpr std::string_view kPluginClass = "com.tarvelin.AndroidCommonPlugins";

// Any object that is not null reads "activity", whatever its class, since the notes tell only
// whether one was passed.
std::string Describe(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value);
    return object && *object ? "activity" : "null";
}

class Activity final : public JavaObject {
public:
    JavaValue Call(std::string_view method, const std::vector<JavaValue>& /*arguments*/) override {
        throw std::runtime_error("the activity has no method " + std::string(method));
    }
};

class PluginObject final : public JavaObject {
public:
    PluginObject(FakePlugin& plugin, platform::JavaBridge& bridge, platform::Executor& executor)
        : plugin_(plugin), bridge_(bridge), executor_(executor) {}

    JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override {
        std::string listed;
        for (const JavaValue& argument : arguments)
            listed += (listed.empty() ? "" : ", ") + Describe(argument);
        plugin_.calls.push_back(std::string(method) + "(" + listed + ")");

        if (method == "browsePhoto") {
            // Posted, not called here, so the caller has its return value before the message
            // comes. Receiver and path are copied now, and a later change of `chosenPhoto` does
            // not touch a choice already under way. The bridge is held by reference and must still
            // be there when the executor runs this.
            executor_.Post(
                [&bridge = bridge_, receiver = Describe(arguments.at(1)), path = plugin_.chosenPhoto] {
                    if (bridge.onMessage) bridge.onMessage(receiver, "OnImagePathReceived", path);
                });
        }
        // A method without an entry is no error: it gives a default JavaValue, and the call is in
        // the notes all the same.
        const auto answer = plugin_.answers.find(method);
        return answer == plugin_.answers.end() ? JavaValue() : answer->second;
    }

private:
    FakePlugin& plugin_;
    platform::JavaBridge& bridge_;
    platform::Executor& executor_;
};

class Bridge final : public platform::JavaBridge {
public:
    Bridge(FakePlugin& plugin, platform::Executor& executor) : plugin_(plugin), executor_(executor) {}

    std::shared_ptr<JavaObject> CallStatic(std::string_view className, std::string_view method) override {
        // Looked at on each call, so a test can take the class away midway. A wrong method gets
        // the same error as a wrong class.
        if (!plugin_.hasClass || className != kPluginClass || method != "getInstance") {
            throw std::runtime_error("class not found: " + std::string(className));
        }
        return std::make_shared<PluginObject>(plugin_, *this, executor_);
    }

    std::shared_ptr<JavaObject> CurrentActivity() override {
        if (!plugin_.hasActivity) throw std::runtime_error("there is no current activity");
        return std::make_shared<Activity>();
    }

private:
    FakePlugin& plugin_;
    platform::Executor& executor_;
};

}  // namespace

std::unique_ptr<platform::JavaBridge> FakePlugin::MakeBridge(platform::Executor& executor) {
    return std::make_unique<Bridge>(*this, executor);
}

}  // namespace hangars

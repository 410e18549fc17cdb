#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hangars::platform {

class JavaObject;

using JavaValue = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<JavaObject>>;

class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) = 0;
};

// The way to Java objects on Android. Owned by the Platform; a desktop has none.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Both throw std::runtime_error when the class, the method or the activity is missing.
    virtual std::shared_ptr<JavaObject> CallStatic(std::string_view className, std::string_view method) = 0;
    virtual std::shared_ptr<JavaObject> CurrentActivity() = 0;

    // Receives, on the main thread, what Java code sends to a method of a named scene object.
    std::function<void(const std::string& object, const std::string& method, const std::string& text)>
        onMessage;
};

}  // namespace hangars::platform

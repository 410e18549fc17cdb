#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hangars::platform {

// Small whole files, such as photos. Owned by the Platform.
class Files {
public:
    virtual ~Files() = default;

    // The folder that belongs to this installation, without a closing slash.
    virtual std::string DataFolder() const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    // Replaces the file as a whole, creating its folder when needed. Returns the error, if there is one.
    [[nodiscard]] virtual std::optional<std::string> Write(const std::string& path,
                                                           std::string_view bytes) = 0;
};

}  // namespace hangars::platform

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/Files.h"

namespace hangars::platform {

// Nothing for what is not a regular file, or is far larger than a photo.
std::optional<std::string> ReadFile(const std::string& path);

// Creates a folder and its parents. Returns the error, if there is one.
std::optional<std::string> MakeFolder(const std::string& path);

// Replaces a file with one that only its owner can read; a crash leaves the old one or the new one.
// Returns the error, if there is one.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes);

// Moves a damaged file out of the way, to a name that no other has, and returns that name.
std::string SetAside(const std::string& path);

// The machine's own files.
class FileSystem final : public Files {
public:
    explicit FileSystem(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    std::string DataFolder() const override { return dataFolder_; }
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override { return ReadFile(path); }
    std::optional<std::string> Write(const std::string& path, std::string_view bytes) override;

private:
    std::string dataFolder_;
};

}  // namespace hangars::platform

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hangars::platform {

// The random secret of one installation, in a file that only its owner can read. The cipher of the save
// files and the token shown to the server are both derived from it, and neither gives away the other.
class InstallationKey {
public:
    // Makes the key at the first start; a damaged one is set aside. Throws a StartupError when the file
    // can be neither read nor written.
    static InstallationKey LoadOrCreate(const std::string& path);

    // 64 hexadecimal digits.
    std::string Token() const;

    // What is sealed under one label opens under no other, so entries cannot be swapped.
    std::string Seal(std::string_view plain, std::string_view label) const;
    std::optional<std::string> Open(std::string_view sealed, std::string_view label) const;

private:
    using Bytes = std::array<unsigned char, 32>;
    enum class Purpose { SaveFiles = 1, Token = 2 };

    InstallationKey() = default;

    Bytes Derive(Purpose purpose) const;

    Bytes secret_{};
};

}  // namespace hangars::platform

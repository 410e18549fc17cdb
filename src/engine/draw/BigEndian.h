#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace hangars {

// The number that `count` bytes from `at` spell, most significant first. Bytes past the end read as none.
inline std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

}  // namespace hangars

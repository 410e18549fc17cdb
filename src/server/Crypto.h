#pragma once

#include <string>
#include <string_view>

namespace hangars::server {

// The 32 bytes of SHA-256.
std::string Hash(std::string_view bytes);
// HMAC-SHA-256, in hexadecimal.
std::string Sign(std::string_view key, std::string_view bytes);
// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view one, std::string_view other);
std::string Base64(std::string_view bytes);

}  // namespace hangars::server

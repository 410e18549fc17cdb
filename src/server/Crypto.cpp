/*
 * Hashes, signs, compares and encodes byte strings with libsodium, with Bytes turning each view
 * into the pointer that the library expects.
 */
#include "server/Crypto.h"

#include <array>

#include <sodium.h>

namespace hangars::server {
namespace {

// libsodium wants a pointer even for no bytes.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

}  // namespace

std::string Hash(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), Bytes(bytes), bytes.size());
    // Raw bytes, which may include zeros, so the result is not printable text.
    return {hash.begin(), hash.end()};
}

std::string Sign(std::string_view key, std::string_view bytes) {
    // The form in steps takes a key of any length, where the single call wants exactly 32 bytes.
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature{};
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(bytes), bytes.size());
    crypto_auth_hmacsha256_final(&state, signature.data());

    std::array<char, 2 * crypto_auth_hmacsha256_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), signature.data(), signature.size());
}

bool IsSameSecret(std::string_view one, std::string_view other) {
    // sodium_memcmp reads the same number of bytes from both, so the sizes must be compared first.
    return one.size() == other.size() && sodium_memcmp(Bytes(one), Bytes(other), one.size()) == 0;
}

std::string Base64(std::string_view bytes) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
    // The length counts a closing zero. Building the result from the returned pointer drops it: 3
    // bytes need room for 5 characters and give 4.
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    return sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kVariant);
}

}  // namespace hangars::server

/*
 * Keeps one random secret in a file and derives a separate 32-byte key from it for each purpose.
 * LoadOrCreate is the way to get an object, and it starts the library before the other methods use
 * it. Seal and Open are a pair that share a byte layout and the derived key for save files, while
 * Token shows another derived key as text.
 */
#include "platform/save/InstallationKey.h"

#include <algorithm>

#include <sodium.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/StartupError.h"
#include "platform/device/FileSystem.h"

namespace hangars::platform {
namespace {

// Eight characters and the closing zero. The context goes into each derivation, so another text
// would change the token and leave sealed entries unopenable.
constexpr char kDerivationContext[crypto_kdf_CONTEXTBYTES + 1] = "4hangars";
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// A sealed text is the 24-byte nonce, the ciphertext and a 16-byte authentication tag, so 5 plain
// bytes become 45.
constexpr std::size_t kOverhead = kNonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

InstallationKey InstallationKey::LoadOrCreate(const std::string& path) {
    static_assert(sizeof secret_ == crypto_kdf_KEYBYTES);
    if (sodium_init() < 0) throw StartupError("cannot start the encryption library");

    InstallationKey key;
    if (access(path.c_str(), F_OK) == 0) {
        const std::optional<std::string> stored = ReadFile(path);
        // An existing file that cannot be read is not replaced, because a new secret could not
        // open what the old one sealed.
        if (!stored) throw StartupError("cannot read " + path);
        if (stored->size() == key.secret_.size()) {
            std::copy(stored->begin(), stored->end(), key.secret_.begin());
            return key;
        }
        LogWarning("{} is damaged and was set aside as {}", path, SetAside(path));
    }

    randombytes_buf(key.secret_.data(), key.secret_.size());
    const std::string bytes(key.secret_.begin(), key.secret_.end());
    // The secret must be on disk before anyone seals with it, or the next start could not open
    // those entries.
    if (const auto error = ReplaceFile(path, bytes)) throw StartupError(*error);
    return key;
}

std::string InstallationKey::Token() const {
    const Bytes token = Derive(Purpose::Token);
    // Two digits for each of the 32 bytes and the closing zero that sodium_bin2hex writes: 65
    // characters.
    std::array<char, 2 * sizeof token + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), token.data(), token.size());
}

std::string InstallationKey::Seal(std::string_view plain, std::string_view label) const {
    std::string sealed(plain.size() + kOverhead, '\0');
    unsigned char* nonce = BufferOf(sealed);
    // Each call draws a new nonce, so sealing the same text twice gives different bytes. Open
    // finds it at the front.
    randombytes_buf(nonce, kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, BytesOf(plain), plain.size(),
                                               BytesOf(label), label.size(), nullptr, nonce,
                                               Derive(Purpose::SaveFiles).data());
    return sealed;
}

std::optional<std::string> InstallationKey::Open(std::string_view sealed, std::string_view label) const {
    // Also keeps the subtraction below from wrapping around. Exactly 40 bytes are valid and hold
    // an empty text.
    if (sealed.size() < kOverhead) return std::nullopt;
    std::string plain(sealed.size() - kOverhead, '\0');
    const unsigned char* nonce = BytesOf(sealed);
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        BufferOf(plain), nullptr, nullptr, nonce + kNonceSize, sealed.size() - kNonceSize, BytesOf(label),
        label.size(), nonce, Derive(Purpose::SaveFiles).data());
    // Decryption fails when the bytes, the label or the key differ from those of the sealing.
    if (result != 0) return std::nullopt;
    return plain;
}

// The purpose's number selects the derived key, so renumbering the enum would change both keys.
InstallationKey::Bytes InstallationKey::Derive(Purpose purpose) const {
    Bytes derived{};
    crypto_kdf_derive_from_key(derived.data(), derived.size(), static_cast<std::uint64_t>(purpose),
                               kDerivationContext, secret_.data());
    return derived;
}

}  // namespace hangars::platform

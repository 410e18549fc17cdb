/*
 * Percent-encodes text and form fields, writes bytes as Base64 and tells web and mail addresses by
 * how they begin.
 */
#include "platform/web/Url.h"

#include <algorithm>

#include <fmt/core.h>
#include <sodium.h>
#include <strings.h>

namespace hangars::platform {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Taken as unsigned, UTF-8 bytes from 0x80 up pass; as negative numbers they would count as
// controls.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == '\x7F'; }

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           std::string_view("/?#").find(url[scheme.size()]) == std::string_view::npos &&
           std::none_of(url.begin(), url.end(), IsBlankOrControl);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // The cast keeps a byte such as 0xC3 from being formatted as a negative number; it
            // becomes "%C3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string EncodeFields(const std::vector<HttpField>& fields) {
    std::string encoded;
    for (const HttpField& field : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += PercentEncode(field.name) + '=' + PercentEncode(field.value);
    }
    return encoded;
}

std::string Base64Encode(std::string_view bytes) {
    // The length from sodium counts a terminating zero: three bytes give 4 characters, so 5 here.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // The terminating zero.
    return text;
}

bool IsWebUrl(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

bool IsMailUrl(std::string_view url) { return HasScheme(url, "mailto:"); }

}  // namespace hangars::platform

/*
 * Picks a request's path, query values and form fields out without copying them. The results are
 * views into the request's own strings, so they must not outlive it or a change to it.
 */
#include "server/web/WebRequest.h"

#include <charconv>

namespace hangars::server {

std::string_view WebRequest::Path() const { return std::string_view(target).substr(0, target.find('?')); }

std::string_view WebRequest::Query(std::string_view key) const {
    std::string_view rest = std::string_view(target).substr(Path().size());
    while (!rest.empty()) {
        // Drops the '?' on the first round and an '&' on later ones.
        rest.remove_prefix(1);
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // The '=' must follow at once, so the key "t" does not match "type=co".
        if (pair.starts_with(key) && pair.substr(key.size()).starts_with('='))
            return pair.substr(key.size() + 1);
        rest.remove_prefix(pair.size());
    }
    return "";
}

std::string_view WebRequest::Field(std::string_view key) const {
    const auto field = form.find(key);
    return field == form.end() ? "" : std::string_view(field->second);
}

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, count);
    // Refuses empty text, "12a" for its leftover, "-5" for its sign and numbers too large for an
    // int.
    if (result.ec != std::errc() || result.ptr != end || count < 0) return std::nullopt;
    return count;
}

}  // namespace hangars::server

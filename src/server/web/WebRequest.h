#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hangars::server {

// The header in which the game presents its installation token.
inline constexpr const char* kTokenHeader = "X-Installation-Token";

// A request to the web API, apart from how it travelled.
struct WebRequest {
    std::string method = "GET";
    // The path with its query, such as "/pelmora/get_rank_list.php?s=0&t=co".
    std::string target;
    // The decoded fields of a form. An attached file is a field that holds the file's bytes.
    std::map<std::string, std::string, std::less<>> form;
    // The values of the headers kTokenHeader and "Authorization".
    std::string token;
    std::string authorization;

    std::string_view Path() const;
    // Both are empty for a key that is absent. The game's queries hold only ids, numbers and codes, so
    // there is nothing in them to decode.
    std::string_view Query(std::string_view key) const;
    std::string_view Field(std::string_view key) const;
};

// A whole text of decimal digits, as a number.
std::optional<int> ParseCount(std::string_view text);

}  // namespace hangars::server

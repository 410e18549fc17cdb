#pragma once

#include <functional>
#include <map>
#include <string>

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
};

struct WebResponse {
    int status = 200;
    std::string contentType;
    std::string body;
};

}  // namespace hangars::server

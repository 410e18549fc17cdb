#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/web/HttpClient.h"

// The pieces that addresses and requests are made of.
namespace hangars::platform {

// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);

// "a=1&b=2" with names and values percent-encoded: a query string or the body of a form.
std::string EncodeFields(const std::vector<HttpField>& fields);

std::string Base64Encode(std::string_view bytes);

// An http or https address with a host, and without blanks or control characters.
bool IsWebUrl(std::string_view url);
// Likewise for mailto.
bool IsMailUrl(std::string_view url);

}  // namespace hangars::platform

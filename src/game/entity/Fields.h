#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hangars {

// The fields of a "#"-separated string, empty ones included.
std::vector<std::string> SplitFields(std::string_view text, char separator = '#');

}  // namespace hangars

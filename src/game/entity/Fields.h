#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hangars {

// The fields of a "#"-separated string, empty ones included.
std::vector<std::string> SplitFields(std::string_view text, char separator = '#');

// How a saved string spells a yes or a no.
constexpr char Flag(bool isSet) { return isSet ? 'Y' : 'N'; }

}  // namespace hangars

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/save/SaveStorage.h"

namespace hangars {

// What no server's reply may leave in a save: coins and counts beyond the game's bounds, numbers that are
// not numbers, and texts or lists that grow without end. One line for each value that breaks a rule, naming
// its file and tag; none when the saves are sane.
std::vector<std::string> InsaneSaveValues(const std::map<std::string, platform::SaveEntries>& files);

}  // namespace hangars

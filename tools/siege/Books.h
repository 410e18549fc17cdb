#pragma once

#include <filesystem>

namespace hangars::siege {

// Opens the accounts that a server has left and holds every balance up against the coin changes written
// down for it. Prints how many accounts it checked and which do not add up; false if any does not.
bool CheckBooks(const std::filesystem::path& database);

}  // namespace hangars::siege

/*
 * Puts a room's name, id and group into one line.
 */
#include "net/Room.h"

#include <fmt/core.h>

namespace hangars::net {

std::string Room::ToString() const { return fmt::format("{} (id {}, group {})", name, id, groupId); }

}  // namespace hangars::net

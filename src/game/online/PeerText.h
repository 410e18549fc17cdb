#pragma once

#include <string>
#include <string_view>

namespace hangars {

// A nickname or a chat line from another player, made fit to show: without markup, filtered and cut short.
std::string CleanPeerText(std::string_view text);

}  // namespace hangars

#pragma once

#include <string>
#include <string_view>

#include "server/config/ServerSettings.h"

// The server's settings as a TOML file; docs/server.toml shows every key. Both functions throw a
// std::runtime_error whose one line says what is wrong and where.
namespace hangars::server {

ServerSettings ParseSettings(std::string_view toml);
ServerSettings LoadSettings(const std::string& path);

}  // namespace hangars::server

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/Object.h"

// The bytes of a key-value object (docs/protocol.md).
namespace hangars::net {

void AppendEncoded(const Object& object, std::string& bytes);

// Nothing unless the bytes are exactly one well-formed object of a sane size and depth.
std::optional<Object> Decode(std::string_view bytes);

}  // namespace hangars::net

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/save/SaveStorage.h"

// A saved value as bytes: one for its kind, then its elements. Numbers are little-endian, and a text is
// preceded by its length.
namespace hangars::platform {

std::string EncodeSaveValue(const SaveValue& value);

// Nothing for bytes that EncodeSaveValue cannot have made.
std::optional<SaveValue> DecodeSaveValue(std::string_view bytes);

}  // namespace hangars::platform

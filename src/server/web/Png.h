#pragma once

#include <string_view>

namespace hangars::server {

// Whether the bytes are one whole PNG file, with nothing after it, of a picture that is no wider and no
// higher than `largestSide`. It walks the chunks without unpacking any: the server never decodes an upload.
bool IsPng(std::string_view bytes, int largestSide);

}  // namespace hangars::server

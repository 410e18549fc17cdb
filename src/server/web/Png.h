#pragma once

#include <string_view>

namespace hangars::server {

// Whether the bytes are one whole PNG file, with nothing after it, of a picture that is no wider and no
// higher than `largestSide`. It walks the chunks without unpacking any: the server never decodes an upload.
//
// The game's engine walks a photo the same way before it decodes one (engine/draw/PngChunks.h). No library of
// ours may be included by both, so the walk stands in each, and a change to one belongs in the other.
bool IsPng(std::string_view bytes, int largestSide);

}  // namespace hangars::server

#pragma once

#include <string_view>

namespace hangars {

// Whether the bytes are one whole PNG file, with nothing after it, of a picture that is no wider and no
// higher than `largestSide`. It walks the chunks without unpacking any, because the decoder does not notice
// that a file has been cut short and reads on into stale memory.
//
// The server walks an upload the same way (server/web/Png.h). No library of ours may be included by both the
// engine and the server, so the walk stands in each, and a change to one belongs in the other.
bool IsWholePng(std::string_view bytes, int largestSide);

}  // namespace hangars

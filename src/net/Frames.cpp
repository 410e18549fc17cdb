/*
 * Writes length-prefixed frames and cuts them out of a buffer again, where consumed bytes stay
 * until the next Feed so that payload views remain valid.
 */
#include "net/Frames.h"

namespace hangars::net {
namespace {

constexpr std::size_t kHeaderSize = 4;

}  // namespace

void AppendFrame(std::string_view payload, std::string& bytes) {
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>(payload.size() >> shift);
    bytes += payload;
}

void FrameDecoder::Feed(std::string_view bytes) {
    if (isBroken_) return;
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

std::optional<std::string_view> FrameDecoder::Next() {
    const std::string_view rest = std::string_view(buffer_).substr(consumed_);
    if (rest.size() < kHeaderSize) return std::nullopt;
    std::size_t size = 0;
    // Without the cast a byte above 127 could sign-extend. Header bytes 0, 0, 1, 2 give 258.
    for (char byte : rest.substr(0, kHeaderSize)) size = size << 8 | static_cast<unsigned char>(byte);
    // The header alone decides, so an oversized payload is never waited for.
    isBroken_ = size > maxPayloadSize_;
    if (isBroken_ || rest.size() < kHeaderSize + size) return std::nullopt;
    consumed_ += kHeaderSize + size;
    return rest.substr(kHeaderSize, size);
}

}  // namespace hangars::net

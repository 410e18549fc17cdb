#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hangars::net {

// The largest payloads that the server and the client take. Only a rejoin's list of actions is ever long.
inline constexpr std::size_t kMaxRequestSize = 4 * 1024;
inline constexpr std::size_t kMaxReplySize = 1024 * 1024;

// A frame is the length of its payload in four bytes, highest first, and then the payload.
void AppendFrame(std::string_view payload, std::string& bytes);

// Cuts a stream of bytes into frames, however it is chopped up. Each end of a connection has one.
class FrameDecoder {
public:
    explicit FrameDecoder(std::size_t maxPayloadSize) : maxPayloadSize_(maxPayloadSize) {}

    void Feed(std::string_view bytes);
    // The next whole frame's payload, which is valid until the next Feed.
    std::optional<std::string_view> Next();
    // An oversized frame was announced. Nothing more will come out.
    bool IsBroken() const { return isBroken_; }

private:
    std::size_t maxPayloadSize_;
    std::string buffer_;
    std::size_t consumed_ = 0;
    bool isBroken_ = false;
};

}  // namespace hangars::net

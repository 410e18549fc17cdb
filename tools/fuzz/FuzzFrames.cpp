/*
 * Cuts one byte stream into frames twice, whole and in small pieces, and throws unless both ways
 * yield the same payloads. Each payload, and then the raw input, is decoded, encoded and decoded
 * again, and its body must survive.
 */
#include <stdexcept>
#include <vector>

#include "fuzz/Targets.h"
#include "net/Frames.h"
#include "net/Message.h"

namespace hangars::fuzz {
namespace {

std::vector<std::string> CutIntoFrames(std::string_view stream, std::size_t chunkSize) {
    net::FrameDecoder decoder(net::kMaxRequestSize);
    std::vector<std::string> payloads;
    // An empty stream skips the loop, so the chunk size of 0 that comes with it does not matter.
    for (std::size_t at = 0; at < stream.size(); at += chunkSize) {
        decoder.Feed(stream.substr(at, chunkSize));
        while (const auto payload = decoder.Next()) payloads.emplace_back(*payload);
    }
    return payloads;
}

void CheckRoundTrip(std::string_view payload) {
    const std::optional<net::Message> message = net::DecodeMessage(payload);
    if (!message) return;
    const std::optional<net::Message> again =
        net::DecodeMessage(net::EncodeMessage(message->type, message->body));
    if (!again || again->body != message->body) throw std::logic_error("a message changed on its way");
}

}  // namespace

void FuzzFrames(std::string_view input) {
    const std::vector<std::string> payloads = CutIntoFrames(input, input.size());
    // The pieces are 1 to 7 bytes long: 16 input bytes give 1 + 16 % 7 = 3.
    if (CutIntoFrames(input, 1 + input.size() % 7) != payloads) {
        throw std::logic_error("the frames depend on how the stream is chopped");
    }
    for (const std::string& payload : payloads) CheckRoundTrip(payload);
    // Few mutations leave a length prefix right, so the codec also gets the input as it is.
    CheckRoundTrip(input);
}

}  // namespace hangars::fuzz

/*
 * Checks a PNG's framing by stepping from chunk to chunk by their declared lengths. TakeChunk cuts
 * each one off the front of the caller's view, so IsWholePng sees the header first and then the
 * rest in order. Checksums are not compared.
 */
#include "engine/draw/PngChunks.h"

#include <cstdint>
#include <optional>

#include "engine/draw/BigEndian.h"

namespace hangars {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kWord = 4;
// A chunk's length, type and checksum.
constexpr std::size_t kChunkFrame = 3 * kWord;
constexpr std::size_t kHeaderSize = 13;

struct Chunk {
    std::string_view type;
    std::string_view data;
};

std::uint32_t ReadWord(std::string_view bytes) { return BigEndian(bytes, 0, kWord); }

std::optional<Chunk> TakeChunk(std::string_view& bytes) {
    if (bytes.size() < kChunkFrame) return std::nullopt;
    const std::size_t size = ReadWord(bytes);
    // The check above keeps this subtraction from wrapping, and adding to the declared size is
    // avoided.
    if (size > bytes.size() - kChunkFrame) return std::nullopt;
    const Chunk chunk{bytes.substr(kWord, kWord), bytes.substr(2 * kWord, size)};
    bytes.remove_prefix(kChunkFrame + size);
    return chunk;
}

}  // namespace

bool IsWholePng(std::string_view bytes, int largestSide) {
    if (!bytes.starts_with(kSignature)) return false;
    bytes.remove_prefix(kSignature.size());

    const auto header = TakeChunk(bytes);
    if (!header || header->type != "IHDR" || header->data.size() != kHeaderSize) return false;
    // The header data opens with width and height, a word each.
    for (const std::int64_t side : {ReadWord(header->data), ReadWord(header->data.substr(kWord))}) {
        if (side < 1 || side > largestSide) return false;
    }

    bool hasPixels = false;
    while (const auto chunk = TakeChunk(bytes)) {
        if (chunk->type == "IDAT") hasPixels = true;
        // The end chunk must follow pixel data and use up the last byte.
        if (chunk->type == "IEND") return hasPixels && bytes.empty();
    }
    return false;
}

}  // namespace hangars

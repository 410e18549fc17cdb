/*
 * Turns PNG, JPEG and SVG bytes into straight-alpha images, reshapes them and encodes them as PNG.
 * Photo bytes go through a check of format and declared size, and only then to the matching
 * decoder. SVG is rasterised either whole or as a band of rows; both use the same fitted scale, so
 * that bands stacked in order make up the whole raster. Failure shows as nullopt, an empty string
 * or false. The reshaping methods return new images, and BleedEdges alone edits in place.
 */
#include "engine/draw/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/draw/BigEndian.h"
#include "engine/draw/PngChunks.h"
#include "engine/draw/Surface.h"

namespace hangars {
namespace {

// Photos come from the network, and a small file can declare a picture that fills the memory.
constexpr std::uint32_t kMaxDecodedSide = 4096;

using Stream = std::unique_ptr<SDL_RWops, Destroyer<SDL_RWclose>>;

// The stream only points at the bytes, so they have to outlive it.
Stream Reader(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Walks the segments up to the frame header (baseline, extended or progressive), which holds the size.
bool IsModestJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    // A segment is 0xFF, a marker byte and a two-byte length that counts itself but not the
    // marker, hence the extra 2: a segment at 2 with length 16 puts the next one at 20. Any other
    // byte where 0xFF should stand ends the walk, and the file is refused.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // Behind the two marker bytes come the length (2 bytes) and the sample precision (1),
            // which puts the height at 5 and the width at 7.
            return BigEndian(bytes, at + 5, 2) <= kMaxDecodedSide &&
                   BigEndian(bytes, at + 7, 2) <= kMaxDecodedSide;
        }
    }
    return false;
}

// An image without pixels stands for a failed decode, so it becomes nullopt here and callers have
// one thing to test.
std::optional<Image> UnlessEmpty(Image image) {
    if (image.IsEmpty()) return std::nullopt;
    return image;
}

// The mean of a block of pixels, with colours weighted by their alpha.
Image::Pixel Mean(const Image& image, int left, int top, int right, int bottom) {
    // One product reaches 255 * 255 = 65025, so 32-bit sums would overflow after some 66,000
    // opaque white pixels.
    std::uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Image::Pixel& pixel = image.At(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
    // Without any alpha there is no weight to divide by, and the result is transparent black.
    if (a == 0) return {};
    const auto byte = [](std::uint64_t value) { return static_cast<std::uint8_t>(value); };
    // Colours are divided by the sum of alpha, alpha by the number of pixels. An opaque pixel of
    // red 255 beside a transparent one gives red 65025 / 255 = 255 and alpha 255 / 2 = 127, so the
    // transparent one does not darken the colour.
    return {byte(r / a), byte(g / a), byte(b / a), byte(a / (right - left) / (bottom - top))};
}

// The root element of an SVG, and the plain numbers of its width, height and viewBox.
struct SvgRoot {
    std::size_t begin = 0;
    // The position of the closing '>', which is itself left out of the tag.
    std::size_t end = 0;
    float width = 0;
    float height = 0;
    // Left, top, width and height, in the art's own units.
    std::array<float, 4> viewBox{};
};

// Where an attribute of a tag lies, from the space before its name to its closing quote.
std::optional<std::pair<std::size_t, std::size_t>> FindAttribute(std::string_view tag,
                                                                 std::string_view name) {
    // The name may also turn up inside a longer one, as "width" does in "stroke-width", so the
    // search goes on until a match has a space before it and an equals sign and a quote right
    // behind it. In ` width="24"` the match is at 1 and the quote at 7, and the result is the
    // range [0, 11).
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (at == 0 || tag[at - 1] != ' ' || quote >= tag.size() || tag[quote - 1] != '=') continue;
        if (tag[quote] != '"' && tag[quote] != '\'') continue;
        const std::size_t closing = tag.find(tag[quote], quote + 1);
        if (closing == std::string_view::npos) return std::nullopt;
        return std::pair{at - 1, closing + 1};
    }
    return std::nullopt;
}

// Takes numbers parted by spaces or commas, with nothing behind them but an optional "px". "0 0 24
// 24" gives four and "24px" gives one, while "100%" gives none at all, which makes ReadRoot turn
// the SVG down.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* next = text.data();
    const char* end = text.data() + text.size();
    for (float number = 0;; numbers.push_back(number)) {
        while (next != end && (*next == ' ' || *next == ',')) ++next;
        // from_chars does not skip leading blanks itself, hence the loop before it.
        const auto parsed = std::from_chars(next, end, number);
        if (parsed.ec != std::errc()) break;
        next = parsed.ptr;
    }
    if (std::string_view(next, end) != "" && std::string_view(next, end) != "px") return {};
    return numbers;
}

std::optional<SvgRoot> ReadRoot(std::string_view svg) {
    SvgRoot root;
    root.begin = svg.find("<svg");
    root.end = svg.find('>', root.begin);
    if (root.begin == std::string_view::npos || root.end == std::string_view::npos) return std::nullopt;
    // FindAttribute knows only the space as a separator, so line breaks and tabs become spaces in
    // a copy of the tag.
    std::string tag(svg.substr(root.begin, root.end - root.begin));
    std::replace_if(
        tag.begin(), tag.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, ' ');
    const auto numbersOf = [&](std::string_view name) {
        const auto place = FindAttribute(tag, name);
        if (!place) return std::vector<float>{};
        // The place starts at the space before the name; that space, the equals sign and the
        // opening quote make up the 3.
        const std::size_t first = place->first + name.size() + 3;
        return Numbers(std::string_view(tag).substr(first, place->second - 1 - first));
    };
    const auto width = numbersOf("width");
    const auto height = numbersOf("height");
    const auto viewBox = numbersOf("viewBox");
    // preserveAspectRatio changes how the viewBox is laid into the width and height, which the
    // band arithmetic does not reckon with.
    if (width.size() != 1 || height.size() != 1 || viewBox.size() != 4 ||
        FindAttribute(tag, "preserveAspectRatio"))
        return std::nullopt;
    root.width = width[0];
    root.height = height[0];
    std::copy(viewBox.begin(), viewBox.end(), root.viewBox.begin());
    // Pixels per viewBox unit in each direction. A 48 by 24 picture with a 24 by 12 viewBox gives
    // 2 and 2; unequal ratios would mean art that is padded inside its frame.
    const float across = root.width / root.viewBox[2];
    const float down = root.height / root.viewBox[3];
    // Put as a negation so that a NaN, which fails every comparison, is turned down too.
    if (!(root.width > 0 && root.height > 0 && across > 0 && std::abs(across - down) <= across * 1e-5F))
        return std::nullopt;
    return root;
}

// As the rasteriser does: the scale keeps the art's proportions and fits into the size asked for.
float SvgScale(const SvgRoot& root, int width, int height) {
    return std::min(static_cast<float>(width) / root.width, static_cast<float>(height) / root.height);
}

// Rounds up so that a partly covered last row or column is kept: art of 10 by 7 fitted into 15 by
// 15 has scale 1.5 and comes out 15 by 11.
std::array<int, 2> RasterSize(const SvgRoot& root, int width, int height) {
    const float scale = SvgScale(root, width, height);
    return {static_cast<int>(std::ceil(root.width * scale)),
            static_cast<int>(std::ceil(root.height * scale))};
}

}  // namespace

// With an unreadable root this returns the size asked for, and FromSvgRows gives nothing for the
// same text.
std::array<int, 2> Image::SvgRasterSize(std::string_view svg, int width, int height) {
    const auto root = ReadRoot(svg);
    return root ? RasterSize(*root, width, height) : std::array{width, height};
}

std::optional<Image> Image::FromSvgRows(std::string_view svg, int width, int height, int top, int rows) {
    const auto root = ReadRoot(svg);
    if (!root || rows <= 0 || width <= 0 || height <= 0) return std::nullopt;
    const double scale = SvgScale(*root, width, height);
    // How much of the viewBox one raster pixel spans, taken from the width before it is rounded
    // up.
    const double unitsPerPixel = root->viewBox[2] / (root->width * scale);
    const int rasterWidth = RasterSize(*root, width, height)[0];

    // The same art, seen through a viewBox that holds the band alone.
    std::string tag(svg.substr(root->begin, root->end - root->begin));
    // Each erasure shifts the text behind it, so every place is looked up afresh in the shortened
    // tag.
    for (const std::string_view name : {"width", "height", "viewBox"}) {
        if (const auto place = FindAttribute(tag, name))
            tag.erase(place->first, place->second - place->first);
    }
    // For 100 by 50 art with viewBox "0 0 100 50" asked for at 200 by 100, the scale is 2 and a
    // pixel spans 0.5 units. The band of 20 rows from row 40 then gets height 10 and viewBox "0 20
    // 100 10". Nine digits are enough to carry a float unchanged.
    tag += fmt::format(R"( width="{:.9g}" height="{:.9g}" viewBox="{:.9g} {:.9g} {:.9g} {:.9g}")",
                       root->width, rows / scale, root->viewBox[0], root->viewBox[1] + top * unitsPerPixel,
                       root->viewBox[2], rows * unitsPerPixel);
    const std::string band =
        std::string(svg.substr(0, root->begin)) + tag + std::string(svg.substr(root->end));
    Image image = ToImage(Surface(IMG_LoadSizedSVG_RW(Reader(band).get(), rasterWidth, rows)));
    if (image.IsEmpty()) return std::nullopt;
    // Rounding can leave the raster a pixel off. Cropping cuts or pads it to the exact size, which
    // joining the bands relies on.
    return image.Cropped(0, 0, rasterWidth, rows);
}

// The cast comes before the product, so that it is worked out in size_t and not in int.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// The check that passes also picks the decoder, so no other format that SDL_image knows is tried.
// These loaders leave the stream open; its owner closes it at the end of the statement.
std::optional<Image> Image::Decode(std::string_view bytes) {
    if (IsWholePng(bytes, static_cast<int>(kMaxDecodedSide)))
        return UnlessEmpty(ToImage(Surface(IMG_LoadPNG_RW(Reader(bytes).get()))));
    if (IsModestJpeg(bytes)) return UnlessEmpty(ToImage(Surface(IMG_LoadJPG_RW(Reader(bytes).get()))));
    return std::nullopt;
}

std::optional<Image> Image::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes, for which Decode gives nothing.
    return Decode(std::string(std::istreambuf_iterator<char>(file), {}));
}

std::optional<Image> Image::FromSvg(std::string_view svg, int width, int height) {
    if (svg.empty() || width <= 0 || height <= 0) return std::nullopt;
    Image image = ToImage(Surface(IMG_LoadSizedSVG_RW(Reader(svg).get(), width, height)));
    if (image.IsEmpty()) return std::nullopt;
    // The rasteriser keeps the art's proportions, so a side can come out a pixel off.
    if (image.width_ != width || image.height_ != height) return image.Resized(width, height);
    return image;
}

std::string Image::EncodePng() const {
    if (IsEmpty()) return {};
    // More than any PNG of this size needs: the raw pixels, a filter byte to a row, and the framing.
    std::string bytes(pixels_.size() * (sizeof(Pixel) + 2) + 1024, '\0');
    // The stream writes straight into the string and cannot grow it, so the string needs its full
    // size beforehand: 100 by 100 pixels get 10000 * 6 + 1024 = 61024 bytes.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The stream's owner closes it, so SDL_image must not.
    if (IMG_SavePNG_RW(AsSurface(*this).get(), stream.get(), /*freedst=*/0) != 0) return {};
    // The write position is the length of the PNG; the rest of the buffer is padding.
    return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

bool Image::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    // Returns before the file is opened, so a failed encoding leaves an existing file as it was.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    // Flushes before asking for the state, since a write error may show only when the buffer goes
    // out.
    return (file << bytes).flush().good();
}

// An image without pixels counts as opaque.
bool Image::IsOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](const Pixel& pixel) { return pixel.a == 255; });
}

// Grows a band of rows from the middle one, a row at a time towards the side whose next row is opaque the
// furthest, and keeps the largest rectangle that the band has held.
std::array<int, 4> Image::OpaqueInterior() const {
    const int middle = width_ / 2;
    // The unbroken opaque run through the middle column, with its right edge exclusive: opaque
    // columns 1 to 3 of 5 give {1, 4}. A row outside the image, or with a middle pixel that is not
    // opaque, gives {0, 0}.
    const auto runOf = [&](int y) {
        int left = middle, right = middle;
        if (y < 0 || y >= height_ || At(middle, y).a != 255) return std::pair{0, 0};
        while (left > 0 && At(left - 1, y).a == 255) --left;
        while (right < width_ && At(right, y).a == 255) ++right;
        return std::pair{left, right};
    };
    std::array<int, 4> best{0, 0, 0, 0};
    if (IsEmpty()) return best;
    int top = height_ / 2, bottom = top + 1;
    auto [left, right] = runOf(top);
    auto above = runOf(top - 1), below = runOf(bottom);
    // Taking in a row can shrink the area before it grows again: a run of 10 with aligned runs of
    // 4 above and below gives 10, 8, then 12. Hence the best is kept apart from the band. Once
    // both sides offer {0, 0}, right falls to 0 and the loop ends.
    for (long bestArea = 0; right > left;) {
        if (const long area = static_cast<long>(right - left) * (bottom - top); area > bestArea) {
            bestArea = area;
            best = {left, top, right, bottom};
        }
        const bool goesUp = above.second - above.first >= below.second - below.first;
        const auto [nextLeft, nextRight] = goesUp ? above : below;
        left = std::max(left, nextLeft);
        right = std::min(right, nextRight);
        if (goesUp) {
            // The top edge is inclusive, so the next row lies one above it; the bottom edge is
            // exclusive and already names the next row.
            above = runOf(--top - 1);
        } else {
            below = runOf(++bottom);
        }
    }
    return best;
}

Image Image::Cropped(int left, int top, int width, int height) const {
    Image result(width, height);
    // Copies only the overlap. Cropping 6 columns from -2 out of a 10-wide image reads 4 from
    // column 0 and writes them from column 2. With no overlap the count is not positive and no row
    // is touched.
    const int first = std::max(left, 0);
    const int count = std::min(left + width, width_) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + height, height_); ++y) {
        std::copy_n(&At(first, y), count, &result.At(first - left, y - top));
    }
    return result;
}

Image Image::Resized(int width, int height) const {
    if (width == width_ && height == height_) return *this;
    Image result(width, height);
    if (IsEmpty()) return result;
    for (int y = 0; y < height; ++y) {
        // Shrinking 10 rows to 4 gives the blocks 0-2, 2-5, 5-7 and 7-10, without gap or overlap.
        // When growing, a block could come out empty, so it is held to at least one pixel.
        const int top = y * height_ / height;
        const int bottom = std::max(top + 1, (y + 1) * height_ / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * width_ / width;
            const int right = std::max(left + 1, (x + 1) * width_ / width);
            // Copying a lone pixel also keeps the colour of a fully transparent one, which Mean
            // would turn black.
            const bool isOnePixel = right - left == 1 && bottom - top == 1;
            result.At(x, y) = isOnePixel ? At(left, top) : Mean(*this, left, top, right, bottom);
        }
    }
    return result;
}

Image Image::ResizedBilinear(int width, int height) const {
    Image result(width, height);
    if (IsEmpty()) return result;
    // Where the centre of a new pixel falls between the centres of old ones, kept within the old image.
    struct Span {
        int low;
        int high;
        float blend;  // How much of high.
    };
    // Growing 2 pixels to 4 puts new pixel 1 at 1.5 * 2 / 4 - 0.5 = 0.25, a quarter of the way
    // from old pixel 0 to 1. New pixel 3 would fall at 1.25 and is held at 1, where low and high
    // are the same.
    const auto spanOf = [](int index, int from, int to) {
        const float at = std::clamp(
            (static_cast<float>(index) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F,
            0.F, static_cast<float>(from - 1));
        const int low = static_cast<int>(at);
        return Span{low, std::min(low + 1, from - 1), at - static_cast<float>(low)};
    };
    for (int y = 0; y < height; ++y) {
        const Span row = spanOf(y, height_, height);
        for (int x = 0; x < width; ++x) {
            const Span column = spanOf(x, width_, width);
            // Channels are blended separately and not weighted by alpha, so the hidden colour of
            // transparent pixels counts too.
            const auto blend = [&](std::uint8_t Pixel::*channel) {
                const auto at = [&](int atX, int atY) { return static_cast<float>(At(atX, atY).*channel); };
                const float upper =
                    std::lerp(at(column.low, row.low), at(column.high, row.low), column.blend);
                const float lower =
                    std::lerp(at(column.low, row.high), at(column.high, row.high), column.blend);
                return static_cast<std::uint8_t>(std::lround(std::lerp(upper, lower, row.blend)));
            };
            result.At(x, y) = {blend(&Pixel::r), blend(&Pixel::g), blend(&Pixel::b), blend(&Pixel::a)};
        }
    }
    return result;
}

void Image::BleedEdges() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Pixel& pixel = At(x, y);
            if (pixel.a != 0) continue;
            // Mean weighs by alpha, so only visible neighbours give colour; with none the pixel
            // becomes transparent black.
            pixel = Mean(*this, std::max(x - 1, 0), std::max(y - 1, 0), std::min(x + 2, width_),
                         std::min(y + 2, height_));
            // Back to zero at once, so that a filled pixel lends nothing to those visited later.
            // The colour spreads one pixel, whatever the order of the scan.
            pixel.a = 0;
        }
    }
}

}  // namespace hangars

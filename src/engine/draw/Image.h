#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangars {

// Pixels in main memory, top row first, with straight alpha: a photo, a screenshot or rasterised art.
class Image {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Image() = default;
    // Starts out transparent.
    Image(int width, int height);

    // Reads the bytes of a PNG or JPEG file. Anything else, or anything huge, gives nothing.
    static std::optional<Image> Decode(std::string_view bytes);
    static std::optional<Image> Load(const std::string& path);
    static std::optional<Image> FromSvg(std::string_view svg, int width, int height);
    // So that a large picture can be rasterised in bands on several threads: the rows [top, top + rows) of
    // what FromSvg(svg, width, height) rasterises, at the size given by SvgRasterSize, before it is resized
    // to the size asked for. Nothing when the SVG's root element lacks a plain width, height and viewBox of
    // one shape.
    static std::optional<Image> FromSvgRows(std::string_view svg, int width, int height, int top, int rows);
    static std::array<int, 2> SvgRasterSize(std::string_view svg, int width, int height);

    std::string EncodePng() const;
    bool SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }
    bool IsOpaque() const;
    // A large rectangle of opaque pixels about the middle, as left, top, right and bottom edges; empty when
    // the middle pixel is not opaque.
    std::array<int, 4> OpaqueInterior() const;

    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }

    // Whatever lies outside this image comes out transparent.
    Image Cropped(int left, int top, int width, int height) const;
    // Each new pixel the mean of the block it covers: sharp steps stay sharp when growing.
    Image Resized(int width, int height) const;
    // Each new pixel blended from the four old ones nearest its centre, as a texture's bilinear filter does.
    Image ResizedBilinear(int width, int height) const;

    // Gives transparent pixels the colour of a visible neighbour, so that filtering leaves no dark rim.
    void BleedEdges();

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace hangars

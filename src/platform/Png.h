#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Image.h"

// Pictures that come from outside or leave the game: the player's photo.
namespace hangars::platform {

// Reads a PNG or a JPEG. Nothing for anything else, or for a damaged or absurdly large picture.
std::optional<Image> DecodePicture(std::string_view bytes);

// Empty when the image is.
std::string EncodePng(const Image& image);

Image ScaleBilinear(const Image& image, int width, int height);

}  // namespace hangars::platform

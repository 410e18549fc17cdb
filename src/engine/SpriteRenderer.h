#pragma once

#include <string>

#include "engine/Renderer.h"

namespace hangars {

// Draws one picture centred on its object: a plane, the board, a frame of an explosion.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // The picture's name; nothing is drawn while it is empty.
    Vec2 size{0, 0};     // In the object's own units; zero means the picture's natural size.
    Colour colour;
    float atRest = 1;     // How many times larger than its size a camera that has not zoomed shows it.
    float sharpness = 1;  // How far a camera may zoom in before the picture turns soft.

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string name, Vec2 drawnSize = {0, 0})
        : sprite(std::move(name)), size(drawnSize) {}

    void Draw(const DrawContext& context) override;
    void Prepare() override;
};

}  // namespace hangars

#include "engine/SpriteRenderer.h"

namespace hangars {

void SpriteRenderer::Draw(const DrawContext& context) { context.DrawCentred(sprite, size, colour); }

void SpriteRenderer::Prepare(float /*pixelsPerUnit*/) { Preload(sprite, size, sharpness); }

}  // namespace hangars

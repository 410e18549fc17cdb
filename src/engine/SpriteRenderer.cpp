/*
 * Passes the same picture name and size to preloading and to centred drawing.
 */
#include "engine/SpriteRenderer.h"

namespace hangars {

void SpriteRenderer::Draw(const DrawContext& context) { context.DrawCentred(sprite, size, colour); }

void SpriteRenderer::Prepare() { Preload(sprite, size, sharpness, atRest); }

}  // namespace hangars

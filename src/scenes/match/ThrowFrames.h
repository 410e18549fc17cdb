#pragma once

namespace hangars::scenes {

// Supplies every frame of the four throws: each is the item's picture or that of its splat, posed.
void AddThrowFrames();
// Has the pictures that the frames pose ready, at the sizes at which they are drawn.
void PreloadThrowFrames();

}  // namespace hangars::scenes

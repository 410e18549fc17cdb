#pragma once

namespace hangars::scenes {

// Supplies every frame of the four throws. Each is painted when it is first drawn, from the item's picture or
// from that of its splat.
void AddThrowFrames();

}  // namespace hangars::scenes

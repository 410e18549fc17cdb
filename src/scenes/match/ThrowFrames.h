#pragma once

#include <string>

#include "rules/ThrowItemType.h"

namespace hangars::scenes {

// The item as it is before it is thrown.
std::string ThrownPicture(ThrowItemType item);

// Supplies every frame of the four throws. Each is painted when it is first drawn, from the item's picture or
// from that of its splat.
void AddThrowFrames();

}  // namespace hangars::scenes

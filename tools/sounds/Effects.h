#pragma once

#include <string>
#include <vector>

#include "Track.h"

namespace hangars::sounds {

// A finished sound, and the name by which the game asks for it.
struct Clip {
    std::string name;
    Track track;
};

std::vector<Clip> MakeEffects();

}  // namespace hangars::sounds

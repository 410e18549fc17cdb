#pragma once

#include "engine/Component.h"

namespace hangars {

class MapBase;
class Player;

// Makes its object, a particle on the board, hop along a seat's path once and then removes it. No scene has
// one at present.
class PathParticleController : public Component {
public:
    void Play(const MapBase& map, const Player& player);
    void Stop();
    // The particle looks the same for every colour.
    void SetColor(int /*color*/) {}
};

}  // namespace hangars

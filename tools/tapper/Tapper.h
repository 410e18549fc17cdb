#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

namespace hangars {

class Driver;
class GameObject;

// Uses one game like a child who cannot read: taps, drags, keys and text at random. It borrows the game.
class Tapper {
public:
    Tapper(Driver& game, std::uint64_t seed) : game_(game), random_(seed) {}

    // One gesture. A game that has been quit is started again.
    void DoSomething();
    // Taps only what looks like a way out until the main menu takes taps. Throws when that never happens.
    void GoHome();

private:
    std::vector<const GameObject*> Targets();
    void TapOneOf(const std::vector<const GameObject*>& targets);
    Vec2 AnyPoint();
    void Pinch();
    bool IsHome();
    void RestartIfQuit();

    template <class List>
    const auto& OneOf(const List& list) {
        return list[random_.Bits() % std::size(list)];
    }

    Driver& game_;
    Random random_;
};

}  // namespace hangars

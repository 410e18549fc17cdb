#pragma once

#include "engine/Component.h"

namespace hangars {

// Keeps its object alive across scene loads. Only the first such object to wake survives: every later one,
// whether the same object of a reloaded scene or another, is destroyed.
class DontDestroy : public Component {
public:
    void Awake() override;
};

}  // namespace hangars

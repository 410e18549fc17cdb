#pragma once

#include "engine/Component.h"

namespace hangars {

// A 3D die that is picked up and thrown.
class DiceDragThrowController : public Component {
public:
    void Reset();
    void SetMaterial(Colour material);
};

}  // namespace hangars

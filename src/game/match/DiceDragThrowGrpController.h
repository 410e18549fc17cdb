#pragma once

#include "engine/Component.h"

namespace hangars {

class DiceDragThrowController;

// The two dice that can be thrown.
class DiceDragThrowGrpController : public Component {
public:
    DiceDragThrowController* diceDragThrowController = nullptr;
    DiceDragThrowController* diceDragThrowController2 = nullptr;
};

}  // namespace hangars

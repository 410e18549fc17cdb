#pragma once

#include "engine/Component.h"

namespace hangars {

// The spinner of a match that waits for the server.
class LoadingCircle : public Component {
public:
    void Hide();
};

}  // namespace hangars

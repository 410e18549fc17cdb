#pragma once

#include "engine/Component.h"

namespace hangars {

// No frames run while the game is in the background, but the server's clocks do. This tells whoever counts
// down against them how much time has gone by. A scene with such a countdown owns one.
class BackgroundReporter : public Component {
public:
    void OnApplicationPause(bool isPaused) override;

    // Reports the time away to the match, or else to the connection.
    void CheckTimePaused();
};

}  // namespace hangars

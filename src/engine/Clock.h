#pragma once

#include <cstdint>

namespace hangars {

// The engine's time and calendar. Nothing in the game asks the system for either.
struct Clock {
    static constexpr float kFixedStep = 0.02F;
    static constexpr float kLongestFrame = 1.F / 3;

    static Clock& Get();

    float timeScale = 1;
    float deltaTime = 0;      // This frame in scaled seconds.
    float realDeltaTime = 0;  // This frame whatever the time scale.
    double time = 0;          // Scaled seconds since the start.
    double realTime = 0;
    std::int64_t frame = 0;

    double utcSeconds = 0;     // Since 1970. Unlike the times above it goes on through a long frame.
    int utcOffsetSeconds = 0;  // Local time less UTC.
};

}  // namespace hangars

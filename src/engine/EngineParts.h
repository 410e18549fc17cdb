/*
 * Holds the state that the engine's sources share through CurrentParts, which needs a current
 * engine.
 */
#pragma once

#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Tween.h"

namespace hangars {

// All that an engine owns. Only the engine's own sources include this, which keeps Engine.h light.
struct Engine::Parts {
    // The seed is read from the member, as the parameter has been moved from. Members are built in
    // the order declared, so options must stay above random.
    explicit Parts(Options engineOptions) : options(std::move(engineOptions)), random(options.seed) {}

    Options options;
    std::set<std::string, std::less<>> reportedMissing;

    Clock clock;
    // How far the fixed steps have come, in scaled seconds; it follows clock.time.
    double fixedTime = 0;
    Random random;
    Screen screen;

    std::vector<InputEvent> posted;
    Input input;
    Pointer pointer;

    Scene scene;
    Scheduler scheduler;
    Tweens tweens;
    // Not owned: cameras add and remove themselves as they are enabled and disabled.
    std::vector<Camera*> cameras;
    bool needsPreparing = true;

    std::unordered_map<const void*, void*> servicesByKey;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services;

    // Quit sets this at once; hasQuit follows within Step.
    bool isQuitting = false;
    bool hasQuit = false;
};

inline Engine::Parts& CurrentParts() { return Engine::Current().OwnParts(); }

}  // namespace hangars

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/TestDevice.h"

namespace hangars {

// An engine on a test device without the game's scenes, for testing a service or a screen on its own. An
// error in its log fails the test. The local time starts at 9:05:07 on 14 March 2026, two hours east of UTC.
class BareGame {
public:
    // Starts the game, anew if it is running, with the test's own menu scene and an empty match scene.
    void Launch(Scene::Builder build = {});
    // Sends web requests over real HTTPS from now on.
    static void UseRealWeb(float timeoutSeconds);

    void Wait(float seconds);
    // Runs frames for as long as it takes, also when a real server has to answer first.
    void WaitUntil(const std::function<bool()>& isDone);
    void RunToEnd(Routine routine);

    void Tap(const GameObject& object);
    void PressBackKey();

    // The text of the system's message box, or an empty one.
    static std::string NativeMessage();
    bool HasLogged(std::string_view text) const;

    TestDevice device;
    int screenWidth = 640;
    int screenHeight = 960;
    std::vector<std::string> log;
    std::optional<Engine> engine;
};

}  // namespace hangars

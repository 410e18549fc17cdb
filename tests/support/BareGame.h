#pragma once

#include <functional>
#include <string>

#include "support/EngineDriver.h"
#include "support/TestDevice.h"

namespace hangars {

// An engine on a test device without the game's scenes, for testing a service or a screen on its own. A frame
// is one fixed step, and the local time starts at 9:05:07 on 14 March 2026, two hours east of UTC.
class BareGame : public EngineDriver {
public:
    BareGame();
    // Starts at once, on the desktop's real platform in place of the test device.
    explicit BareGame(const std::string& dataFolder, platform::Settings settings = {});
    ~BareGame() override;

    platform::Platform* operator->();

    // Starts the game, anew if it is running, with the test's own menu scene and an empty match scene.
    void Launch(Scene::Builder build = {});

    // Sends web requests over real HTTPS from now on.
    static void UseRealWeb(float timeoutSeconds);
    // These two run frames without a limit, because a real server does not answer by the virtual clock.
    void RunUntil(const std::function<bool()>& isDone);
    void RunToEnd(Routine routine);

    // The text of the system's message box, or an empty one.
    static std::string NativeMessage();

    TestDevice device;
    Setup setup{.utcSeconds = 1'773'471'907, .utcOffsetSeconds = 2 * 3600};  // Read by Launch.
};

}  // namespace hangars

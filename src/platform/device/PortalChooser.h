#pragma once

#include <atomic>
#include <string>

namespace hangars::platform {

// Asks the desktop portal's file chooser on the session bus for one PNG or JPEG picture, as desktop programs
// do whatever their desktop is: the portal opens the desktop's own chooser, also for a sandboxed game.
class PortalChooser {
public:
    enum class Outcome { Chosen, NothingChosen, Unavailable };
    struct Result {
        Outcome outcome = Outcome::Unavailable;
        std::string path;
    };

    // Blocks until the person has answered, or `stop` is set (then closes the chooser: nothing chosen).
    // Unavailable without a session bus or a portal on it.
    static Result Ask(const std::string& title, const std::atomic<bool>& stop);
};

}  // namespace hangars::platform

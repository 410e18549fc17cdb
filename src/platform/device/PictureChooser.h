#pragma once

#include <functional>
#include <string>

namespace hangars::platform {

// Lets the person pick a PNG or JPEG picture with the system's own file chooser, for the profile photo.
// Owned by the Platform; Android has none, since the game's plug-in picks photos there.
class PictureChooser {
public:
    struct Answer {
        bool hasChooser = true;  // False when the machine has no chooser to open.
        std::string path;        // Empty when nothing was chosen.
    };
    using OnAnswer = std::function<void(Answer)>;

    virtual ~PictureChooser() = default;

    // Opens the chooser without waiting for it. The answer arrives on the main thread during a later frame,
    // through Deliver. While a chooser is open, another call does nothing.
    virtual void Choose(const std::string& title, OnAnswer onAnswer) = 0;
    // Once a frame, on the main thread.
    virtual void Deliver() = 0;
};

}  // namespace hangars::platform

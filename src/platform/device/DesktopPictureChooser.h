#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/device/ChildProcess.h"
#include "platform/device/PictureChooser.h"

namespace hangars::platform {

// The desktop's chooser: the desktop portal's, or else zenity's or kdialog's, whichever the machine has
// first. It runs on a thread of its own, so the game's frames go on while the person chooses.
class DesktopPictureChooser final : public PictureChooser {
public:
    struct Ways {
        bool asksPortal = true;
        std::string searchPath;         // Where to look for zenity and kdialog, as PATH says.
        std::string startFolder = "/";  // Where kdialog opens, such as the home folder.
    };

    explicit DesktopPictureChooser(Ways ways);
    // Closes a chooser that is still open.
    ~DesktopPictureChooser() override;

    void Choose(const std::string& title, OnAnswer onAnswer) override;
    void Deliver() override;

    // What Choose asks, on the calling thread.
    Answer Ask(const std::string& title);

private:
    std::optional<Answer> AskProgram(const std::string& program, const std::vector<std::string>& arguments);

    const Ways ways_;
    OnAnswer onAnswer_;
    std::thread worker_;
    std::atomic<bool> isStopping_ = false;
    ChildProcess program_;

    std::mutex mutex_;
    std::optional<Answer> answer_;  // Written by the worker, taken by Deliver.
};

}  // namespace hangars::platform

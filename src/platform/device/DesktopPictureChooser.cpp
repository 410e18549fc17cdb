/*
 * Asks for a picture on a worker thread and hands the answer over on the thread that calls
 * Deliver. The worker tries the portal, then zenity, then kdialog, and leaves its answer under the
 * mutex. Deliver takes it, joins the worker and calls the listener. A joinable worker marks a
 * question as open, so a further Choose is ignored, and its listener dropped, until Deliver has
 * taken the answer.
 */
#include "platform/device/DesktopPictureChooser.h"

#include <utility>

#include "platform/device/PortalChooser.h"

namespace hangars::platform {
namespace {

constexpr const char* kPatterns = "*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG";
constexpr const char* kFilterName = "PNG, JPEG";
// Both programs say so when the person closes them without choosing.
constexpr int kCancelled = 1;

}  // namespace

DesktopPictureChooser::DesktopPictureChooser(Ways ways) : ways_(std::move(ways)) {}

DesktopPictureChooser::~DesktopPictureChooser() {
    // The flag comes first so that the worker opens no further program, then Stop ends the running
    // one, and only then can the join return soon. A thread destroyed while joinable would
    // terminate the process.
    isStopping_ = true;
    program_.Stop();
    if (worker_.joinable()) worker_.join();
}

void DesktopPictureChooser::Choose(const std::string& title, OnAnswer onAnswer) {
    if (worker_.joinable()) return;
    onAnswer_ = std::move(onAnswer);
    worker_ = std::thread([this, title] {
        Answer answer = Ask(title);
        const std::scoped_lock lock(mutex_);
        answer_ = std::move(answer);
    });
}

void DesktopPictureChooser::Deliver() {
    std::optional<Answer> answer;
    {
        const std::scoped_lock lock(mutex_);
        answer.swap(answer_);
    }
    if (!answer) return;
    // Storing the answer is the worker's last step, so this wait is short. Joining and moving the
    // listener out before the call lets the listener start a new Choose.
    worker_.join();
    if (const OnAnswer onAnswer = std::exchange(onAnswer_, {})) onAnswer(std::move(*answer));
}

PictureChooser::Answer DesktopPictureChooser::Ask(const std::string& title) {
    if (ways_.asksPortal) {
        PortalChooser::Result result = PortalChooser::Ask(title, isStopping_);
        if (result.outcome != PortalChooser::Outcome::Unavailable) return {.path = std::move(result.path)};
    }
    if (auto answer = AskProgram("zenity", {"--file-selection", "--title=" + title,
                                            std::string("--file-filter=") + kFilterName + " | " + kPatterns}))
        return *answer;
    // The filter has its patterns before the name here, the reverse of zenity's.
    if (auto answer = AskProgram("kdialog", {"--title", title, "--getopenfilename", ways_.startFolder,
                                             std::string(kPatterns) + "|" + kFilterName}))
        return *answer;
    return {.hasChooser = false};
}

// Nothing when the program is missing or could not show itself, so that the next one may be asked.
std::optional<PictureChooser::Answer> DesktopPictureChooser::AskProgram(
    const std::string& program, const std::vector<std::string>& arguments) {
    // An empty answer, unlike nullopt, ends the search, so no other chooser opens during shutdown.
    if (isStopping_) return Answer{};
    const std::string path = ChildProcess::Find(program, ways_.searchPath);
    if (path.empty()) return std::nullopt;
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    ChildProcess::Result result = program_.Run(argv);
    if (!result.hasStarted) return std::nullopt;
    // Closing the chooser is an answer too; trying the next program would ask the person twice.
    if (result.exitCode == kCancelled || isStopping_) return Answer{};
    // Other failures, including the -1 of a program killed by a signal, pass the question on.
    if (result.exitCode != 0) return std::nullopt;
    // One path and a line break; a second line would mean several files.
    std::string& chosen = result.output;
    if (chosen.ends_with('\n')) chosen.pop_back();
    // After "/home/me/a.png\n" has lost its line break it passes; anything but a single absolute
    // path counts as no choice.
    if (!chosen.starts_with('/') || chosen.find('\n') != std::string::npos ||
        chosen.find('\0') != std::string::npos)
        return Answer{};
    return Answer{.path = std::move(chosen)};
}

}  // namespace hangars::platform

/*
 * Finds a program in a list of folders and runs it with its output captured through a pipe. Run
 * spawns the child, reads until the pipe ends and then collects the exit code. The mutex guards
 * the child's id and the stop flag, so that Stop can signal the child from another thread
 * meanwhile. Stopping is final: a later Run on the same object starts nothing.
 */
#include "platform/device/ChildProcess.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hangars::platform {
namespace {

// A path is all that the choosers print; more than this is not an answer.
constexpr std::size_t kLongestOutput = 64 << 10;

// Owns the list of file actions for a spawn. Copying is barred because two owners would destroy
// the same list.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

std::string ChildProcess::Find(const std::string& program, const std::string& searchPath) {
    // A name with a slash is a path already and would step outside the listed folders.
    if (program.empty() || program.find('/') != std::string::npos) return {};
    // For "/usr/bin:/bin", begin goes 0, 9, 14, and 14 is past the size of 13, which ends the
    // loop.
    for (std::size_t begin = 0; begin <= searchPath.size();) {
        std::size_t end = searchPath.find(':', begin);
        if (end == std::string::npos) end = searchPath.size();
        const std::string folder = searchPath.substr(begin, end - begin);
        // An empty entry would mean the working folder, which is no place to look for a program.
        if (!folder.empty() && folder.front() == '/') {
            std::string path = folder;
            path += '/';
            path += program;
            if (access(path.c_str(), X_OK) == 0) return path;
        }
        begin = end + 1;
    }
    return {};
}

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& arguments) {
    Result result;
    if (arguments.empty()) return result;
    int ends[2];
    // Close-on-exec keeps both pipe ends out of the child; the duplicate made on its standard
    // output does not carry the flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) return result;

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.Get(), ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    {
        // Spawning and noting the id under one lock leaves Stop no gap: it comes before and
        // prevents the start, or after and finds the child.
        const std::scoped_lock lock(mutex_);
        if (!isStopped_ && posix_spawn(&child, argv[0], actions.Get(), nullptr, argv.data(), environ) == 0) {
            running_ = child;
        }
    }
    // While this process held a write end, the read below would never see the end of the pipe.
    close(ends[1]);
    if (child == 0) {
        close(ends[0]);
        return result;
    }
    result.hasStarted = true;

    char buffer[4096];
    for (;;) {
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // Output past the limit is still read but thrown away, so the child does not block on a
        // full pipe. The test precedes the append, so the text can pass the limit by less than one
        // buffer.
        if (result.output.size() < kLongestOutput)
            result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);

    {
        const std::scoped_lock lock(mutex_);
        // Must come before waitpid, which frees the id for reuse; a late Stop could otherwise
        // signal a stranger.
        running_ = 0;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal leaves exitCode at -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

void ChildProcess::Stop() {
    const std::scoped_lock lock(mutex_);
    isStopped_ = true;
    if (running_ != 0) kill(running_, SIGTERM);
}

}  // namespace hangars::platform

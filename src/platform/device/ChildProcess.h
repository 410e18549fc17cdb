#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <sys/types.h>

namespace hangars::platform {

// Runs a program from an argument vector, never through a shell, and reads its standard output to the end.
// Run blocks the thread that calls it; Stop may be called from any other thread to end the program early.
class ChildProcess {
public:
    struct Result {
        bool hasStarted = false;
        int exitCode = -1;  // -1 when the program did not exit by itself.
        std::string output;
    };

    // The first of the folders in `searchPath` (separated by colons) that holds the program, as a full path;
    // empty when none does.
    static std::string Find(const std::string& program, const std::string& searchPath);

    // The first argument is the program's full path. Its standard input and errors go to /dev/null.
    Result Run(const std::vector<std::string>& arguments);
    void Stop();

private:
    std::mutex mutex_;
    pid_t running_ = 0;  // Not yet waited for, so its id cannot belong to another process.
    bool isStopped_ = false;
};

}  // namespace hangars::platform

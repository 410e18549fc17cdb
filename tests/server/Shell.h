/*
 * Runs shell commands for the server tests and returns the exit code with all the output; the curl
 * helper puts its fixed options before the caller's arguments.
 */
#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace hangars::server {

struct CommandResult {
    int exitCode = 0;
    // Standard output and standard error together.
    std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) result.output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline CommandResult Curl(const std::string& arguments) {
    return RunCommand("curl --silent --noproxy '*' " + arguments);
}

}  // namespace hangars::server

/*
 * Starts a program with fork and exec, joined to this process by one socket pair that is both its
 * standard input and its output, and reads its memory and CPU time from the kernel. ReadAfter
 * builds on ReadLine, which reads through a buffered stream, while Write goes round that stream
 * and sends on its descriptor. ExpectSuccess leaves the ended child unreaped, because CpuSeconds
 * and the destructor still need its id.
 */
#include "Process.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hangars::bench {

Memory Memory::Of(const std::string& process) {
    Memory memory;
    std::ifstream status("/proc/" + process + "/status");
    // The number follows its label, so "VmRSS: 5120 kB" sets `now` to 5120, and "kB" is passed
    // over as one more word.
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> memory.now;
        if (word == "VmHWM:") status >> memory.peak;
    }
    if (memory.now == 0) throw std::runtime_error("a measured process has ended");
    return memory;
}

Process::Process(const std::string& program, std::vector<std::string> arguments, const std::string& preload)
    : program_(program) {
    arguments.insert(arguments.begin(), HANGARS_PROGRAMS "/" + program);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Close-on-exec takes both ends from the child at execv, and only the copies that dup2 makes
    // stay open there.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (!preload.empty()) setenv("LD_PRELOAD", preload.c_str(), /*overwrite=*/1);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    // While this copy stayed open, ReadLine would wait for ever instead of seeing the child's end.
    close(ends[1]);
    channel_ = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    std::fclose(channel_);
}

void Process::Write(std::string_view text) { send(fileno(channel_), text.data(), text.size(), MSG_NOSIGNAL); }

bool Process::ReadLine(std::string& line) {
    line.clear();
    for (int byte = 0; (byte = std::fgetc(channel_)) != EOF; line += static_cast<char>(byte)) {
        if (byte == '\n') return true;
    }
    return false;
}

std::string Process::ReadAfter(std::string_view text) {
    for (std::string line; ReadLine(line);) {
        // An empty text is found at 0, so the whole next line is returned.
        if (const std::size_t at = line.find(text); at != std::string::npos)
            return line.substr(at + text.size());
    }
    throw std::runtime_error(program_ + " ended early");
}

void Process::ExpectSuccess() {
    siginfo_t end{};
    waitid(P_PID, id_, &end, WEXITED | WNOWAIT);
    if (end.si_code != CLD_EXITED || end.si_status != 0) throw std::runtime_error(program_ + " failed");
}

double Process::CpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read the CPU time of " + program_);
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace hangars::bench

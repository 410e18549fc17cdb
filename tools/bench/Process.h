#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hangars::bench {

// Resident memory, in kilobytes.
struct Memory {
    static constexpr double kPerMegabyte = 1024;

    // Of a process id, or of "self".
    static Memory Of(const std::string& process);

    double now = 0;
    double peak = 0;
};

// One of the build's programs, running as a child whose input and output are ours. It is killed with this
// object, and with this process however that ends.
class Process {
public:
    // `preload` names a library to load into it.
    Process(const std::string& program, std::vector<std::string> arguments, const std::string& preload = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Write(std::string_view text);
    // False when the program has ended.
    bool ReadLine(std::string& line);
    // What follows the text in the next line that has it. Throws when the program ends without one.
    std::string ReadAfter(std::string_view text = {});
    // Waits for the end, and throws unless it was a success. CpuSeconds still answers after it.
    void ExpectSuccess();

    // Of all its threads, in the kernel too.
    double CpuSeconds() const;
    Memory ResidentMemory() const { return Memory::Of(std::to_string(id_)); }

private:
    std::string program_;
    int id_ = 0;
    std::FILE* channel_ = nullptr;
};

}  // namespace hangars::bench

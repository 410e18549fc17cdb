#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace hangars::platform {

// Stored entries name their kind by its position here, so new kinds go at the end.
using SaveValue =
    std::variant<std::int32_t, std::int64_t, float, bool, std::string, std::vector<std::int32_t>,
                 std::vector<std::int64_t>, std::vector<bool>, std::vector<std::string>>;

struct SaveEntry {
    SaveValue value;
    bool encrypted = false;

    bool operator==(const SaveEntry&) const = default;
};

// By tag.
using SaveEntries = std::map<std::string, SaveEntry, std::less<>>;

// Where the save files rest between runs. Owned by SaveFiles.
class SaveStorage {
public:
    virtual ~SaveStorage() = default;

    // Everything readable in a file. Asked once for each file, before anything is written to it.
    virtual SaveEntries Read(const std::string& file) = 0;
    // Stores all of the changes or none, in the order of the calls, without making the caller wait.
    virtual void Write(const std::string& file, SaveEntries changes) = 0;
    // Logs what has gone wrong in the background since the last call.
    virtual void LogFailures() {}
};

}  // namespace hangars::platform

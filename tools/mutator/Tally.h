#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace hangars {

// What is counted over a whole run of the mutator.
enum class Count {
    FramesPassed,
    FramesMutated,
    FramesDropped,
    RepliesPassed,
    RepliesMutated,
    RepliesSilenced,
    WaysHome,
    StuckPages,
    LoggedErrors,
    SavesChecked,
    InsaneSaves,
};

// The counts of all runs, which every thread adds to, and the pages that were stuck, by their controls.
class Tally {
public:
    static constexpr std::array<std::string_view, 11> kNames = {
        "frames passed",   "frames mutated",   "frames dropped",  "web replies passed",
        "replies mutated", "replies silenced", "ways home tried", "stuck pages",
        "errors logged",   "saves checked",    "insane saves"};

    void Add(Count count) { ++counts_[static_cast<std::size_t>(count)]; }
    long long operator[](std::size_t index) const { return counts_[index]; }

    void NoteStuck(const std::string& controls) {
        const std::scoped_lock lock(mutex_);
        ++stuckPages_[controls];
    }
    std::map<std::string, int> StuckPages() const {
        const std::scoped_lock lock(mutex_);
        return stuckPages_;
    }

private:
    std::array<std::atomic<long long>, kNames.size()> counts_{};
    mutable std::mutex mutex_;
    std::map<std::string, int> stuckPages_;
};

}  // namespace hangars

#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/save/FolderLock.h"
#include "platform/save/InstallationKey.h"
#include "platform/save/SaveDatabase.h"
#include "platform/save/SaveStorage.h"

namespace hangars::platform {

// Save files as SQLite databases in a data folder, which it holds against other games. A thread of its own
// does the writing; when the disk is slower than the game, several whole frames share a transaction.
// A write that fails leaves the last good state and goes along with the next one.
class DiskStorage final : public SaveStorage {
public:
    // Throws a StartupError when the folder cannot be had.
    explicit DiskStorage(const std::string& folder);
    // Waits until everything has been written.
    ~DiskStorage() override;

    SaveEntries Read(const std::string& file) override;
    void Write(const std::string& file, SaveEntries changes) override;
    void LogFailures() override;

    const InstallationKey& Key() const { return key_; }

private:
    using Batch = std::map<std::string, SaveEntries>;  // By file.

    std::string PathOf(const std::string& file) const;
    std::optional<SaveValue> Decode(const std::string& file, const SaveDatabase::Row& row) const;
    void WriteUntilStopped();
    bool Store(const std::string& file, const SaveEntries& changes);

    const std::string folder_;
    const FolderLock lock_;
    const InstallationKey key_;
    // Files that may be sound but could not be read. The game took them for empty, so what it writes would
    // overwrite good entries with those of a new player.
    std::set<std::string> unread_;

    std::mutex mutex_;
    std::condition_variable wake_;
    Batch queued_;
    std::vector<std::string> failures_;
    bool stopping_ = false;

    std::map<std::string, SaveDatabase> databases_;  // The writer's own.
    std::thread writer_;
};

}  // namespace hangars::platform

/*
 * Reads save files on the caller's thread and writes them on a second one, with a queue of changes
 * per file between the two. Write merges changes into the queue under the mutex and wakes the
 * writer, which takes the whole queue and stores it without holding the mutex, so callers do not
 * wait for the disk. Errors travel back as texts that LogFailures prints on the caller's side.
 * Destruction lets the writer do one last round and joins it.
 */
#include "platform/save/DiskStorage.h"

#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/StartupError.h"
#include "platform/device/FileSystem.h"
#include "platform/save/SaveCodec.h"
#include "platform/web/Url.h"

namespace hangars::platform {
namespace {

// Hands its argument back, so that the folder exists before the next initializers put the lock and
// the key into it.
const std::string& Created(const std::string& folder) {
    if (const auto error = MakeFolder(folder)) throw StartupError(*error);
    return folder;
}

std::string LabelOf(const std::string& file, const std::string& tag) { return file + "?" + tag; }

// merge moves over only the tags that `newer` lacks: {a: 1, b: 2} overwritten with {b: 3} becomes
// {a: 1, b: 3}.
void Overwrite(SaveEntries& older, SaveEntries newer) {
    newer.merge(older);
    older = std::move(newer);
}

}  // namespace

// The members are built in the order of their declaration. The lock comes before the key, so two
// games cannot both create one, and the thread comes last, when all that it uses exists.
DiskStorage::DiskStorage(const std::string& folder)
    : folder_(Created(folder)),
      lock_(folder),
      key_(InstallationKey::LoadOrCreate(folder + "/installation.key")),
      writer_(&DiskStorage::WriteUntilStopped, this) {}

DiskStorage::~DiskStorage() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    // Failures of the last round can be reported only now, after the join.
    LogFailures();
}

SaveEntries DiskStorage::Read(const std::string& file) {
    const std::string path = PathOf(file);
    // Opening a database would create the missing file, so a mere read stops here.
    if (access(path.c_str(), F_OK) != 0) return {};

    SaveEntries entries;
    try {
        for (const SaveDatabase::Row& row : SaveDatabase(path).ReadAll()) {
            if (auto value = Decode(file, row)) {
                entries[row.tag] = {std::move(*value), row.encrypted};
            } else {
                LogWarning("The entry \"{}\" of {} is unreadable and counts as missing", row.tag, path);
            }
        }
    } catch (const SaveDatabase::Error& error) {
        if (error.isDamage) {
            LogWarning("{} is damaged ({}) and was set aside as {}", path, error.what(), SetAside(path));
            // The write-ahead log belongs to the damaged database and must not be met by a new one
            // under the same path.
            SetAside(path + "-wal");
        } else {
            LogWarning("Cannot read {} ({}), so this run leaves it as it is", path, error.what());
            unread_.insert(file);
        }
    }
    return entries;
}

void DiskStorage::Write(const std::string& file, SaveEntries changes) {
    // `unread_` has no lock, so Read and Write must be called from the same thread.
    if (unread_.contains(file)) return;
    {
        const std::lock_guard lock(mutex_);
        Overwrite(queued_[file], std::move(changes));
    }
    wake_.notify_one();
}

void DiskStorage::LogFailures() {
    const std::lock_guard lock(mutex_);
    for (const std::string& failure : std::exchange(failures_, {})) LogWarning("{}", failure);
}

// A developer's test id becomes part of the name, so it is kept from leading out of the folder.
std::string DiskStorage::PathOf(const std::string& file) const {
    return folder_ + "/" + PercentEncode(file) + ".db";
}

std::optional<SaveValue> DiskStorage::Decode(const std::string& file, const SaveDatabase::Row& row) const {
    if (!row.encrypted) return DecodeSaveValue(row.bytes);
    const std::optional<std::string> plain = key_.Open(row.bytes, LabelOf(file, row.tag));
    return plain ? DecodeSaveValue(*plain) : std::nullopt;
}

void DiskStorage::WriteUntilStopped() {
    // Holds what could not be stored yet. A failed file is tried again when new changes arrive or
    // at the stop, with newer values laid over the older ones.
    Batch unwritten;
    for (bool isLastRound = false; !isLastRound;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            isLastRound = stopping_;
            for (auto& [file, changes] : queued_) Overwrite(unwritten[file], std::move(changes));
            queued_.clear();
        }
        std::erase_if(unwritten, [this](const auto& file) { return Store(file.first, file.second); });
    }
}

bool DiskStorage::Store(const std::string& file, const SaveEntries& changes) {
    std::vector<SaveDatabase::Row> rows;
    for (const auto& [tag, entry] : changes) {
        const std::string bytes = EncodeSaveValue(entry.value);
        rows.push_back(
            {tag, entry.encrypted, entry.encrypted ? key_.Seal(bytes, LabelOf(file, tag)) : bytes});
    }
    try {
        // The database is opened at the first write and then stays open. If opening throws,
        // nothing is added to the map.
        databases_.try_emplace(file, PathOf(file)).first->second.Write(rows);
        return true;
    } catch (const SaveDatabase::Error& error) {
        // Closing the connection rolls back the unfinished transaction, and the next attempt opens
        // a new one.
        databases_.erase(file);
        const std::lock_guard lock(mutex_);
        failures_.push_back(fmt::format("Cannot save {}: {}", PathOf(file), error.what()));
        return false;
    }
}

}  // namespace hangars::platform

/*
 * Keeps the entries of each save file in memory and passes on only what has changed. A file is
 * read from the storage at its first use, and later lookups are answered from memory. Save records
 * a change twice, in the full entries and in the pending changes, and Commit hands the pending
 * ones to the storage.
 */
#include "platform/save/SaveFiles.h"

#include <utility>

namespace hangars::platform {
namespace {

constexpr std::string_view kTagMark = "?tag=";
constexpr std::string_view kEncryptMark = "&encrypt=true";
constexpr std::string_view kPreferencesPrefix = "preferences?tag=";

struct KeyPath {
    std::string_view file;
    std::string_view tag;
    bool encrypted = false;
};

// "profile?tag=level&encrypt=true" gives the file "profile", the tag "level" and encrypted. The
// suffix goes first, or it would end up in the tag. Without a tag mark the whole path is the file
// and the tag is empty. The views point into `path`, whose text must outlive them.
KeyPath Split(std::string_view path) {
    const bool encrypted = path.ends_with(kEncryptMark);
    if (encrypted) path.remove_suffix(kEncryptMark.size());
    const std::size_t mark = path.rfind(kTagMark);
    if (mark == std::string_view::npos) return {path, {}, encrypted};
    return {path.substr(0, mark), path.substr(mark + kTagMark.size()), encrypted};
}

std::string PreferencePath(std::string_view key) { return std::string(kPreferencesPrefix).append(key); }

}  // namespace

SaveFiles::SaveFiles(std::unique_ptr<SaveStorage> storage) : storage_(std::move(storage)) {}

SaveFiles::~SaveFiles() { Commit(); }

void SaveFiles::Save(std::string_view keyPath, SaveValue value) {
    const KeyPath path = Split(keyPath);
    File& file = Open(path.file);
    SaveEntry entry{std::move(value), path.encrypted};

    const auto stored = file.entries.find(path.tag);
    // An unchanged value causes no write.
    if (stored != file.entries.end() && stored->second == entry) return;
    // Copied here and moved in the next line, so the order matters.
    file.changes.insert_or_assign(std::string(path.tag), entry);
    file.entries.insert_or_assign(std::string(path.tag), std::move(entry));
}

bool SaveFiles::Exists(std::string_view keyPath) {
    const KeyPath path = Split(keyPath);
    // Compares only the tag, whereas Find also wants the same encryption.
    return Open(path.file).entries.contains(path.tag);
}

std::optional<std::string> SaveFiles::Preference(std::string_view key) {
    return Load<std::string>(PreferencePath(key));
}

void SaveFiles::SetPreference(std::string_view key, std::string value) {
    Save(PreferencePath(key), std::move(value));
}

void SaveFiles::Commit() {
    for (auto& [name, file] : files_) {
        // Taking the changes out leaves an empty set, so the next Commit does not send them again.
        if (!file.changes.empty()) storage_->Write(name, std::exchange(file.changes, {}));
    }
    // Called even without changes, since earlier writes may have failed in the meantime.
    storage_->LogFailures();
}

SaveFiles::File& SaveFiles::Open(std::string_view name) {
    if (const auto open = files_.find(name); open != files_.end()) return open->second;
    const std::string key(name);
    return files_[key] = {.entries = storage_->Read(key)};
}

const SaveValue* SaveFiles::Find(std::string_view keyPath) {
    const KeyPath path = Split(keyPath);
    const SaveEntries& entries = Open(path.file).entries;
    const auto entry = entries.find(path.tag);
    // An entry stored with the other encryption setting counts as missing.
    if (entry == entries.end() || entry->second.encrypted != path.encrypted) return nullptr;
    return &entry->second.value;
}

}  // namespace hangars::platform

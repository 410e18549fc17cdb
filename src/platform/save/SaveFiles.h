#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/SaveStorage.h"

namespace hangars::platform {

// Typed values addressed by a key path, "savedata1?tag=cns" or "savedata1?tag=ivo&encrypt=true", and the
// preferences beside them. A value can be read back at once; all writes of one frame reach a file as one
// transaction. Owned by the Platform.
class SaveFiles {
public:
    explicit SaveFiles(std::unique_ptr<SaveStorage> storage);
    ~SaveFiles();

    void Save(std::string_view keyPath, SaveValue value);

    // Nothing when the entry is missing, of another kind, or not encrypted as the path says.
    template <typename T>
    std::optional<T> Load(std::string_view keyPath) {
        const T* value = std::get_if<T>(Find(keyPath));
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    // Whether the tag has an entry, encrypted or not.
    bool Exists(std::string_view keyPath);

    std::optional<std::string> Preference(std::string_view key);
    void SetPreference(std::string_view key, std::string value);

    // Hands what has changed since the last commit to the storage.
    void Commit();

private:
    struct File {
        SaveEntries entries;
        SaveEntries changes;
    };

    File& Open(std::string_view name);
    const SaveValue* Find(std::string_view keyPath);

    std::unique_ptr<SaveStorage> storage_;
    std::map<std::string, File, std::less<>> files_;
};

}  // namespace hangars::platform

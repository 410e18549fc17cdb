/*
 * Reads and writes typed values in one save file for each SaveFile, by building a path from the
 * file, the tag and the encryption flag and passing it to the platform's save files. The setters
 * and getters differ only in the type they hand over. Scalar getters replace a missing value by
 * the caller's default, while array getters return an empty optional. All state but the path
 * prefix lies in the platform's store.
 */
#include "game/services/SaveStore.h"

#include <fmt/core.h>

#include "engine/Service.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

// Being a template, this is a separate type for each file, so Service keeps a separate prefix for
// each.
template <SaveFile kFile>
struct PathPrefix {
    std::string text = fmt::format("savedata{}?tag=", static_cast<int>(kFile));
};

platform::SaveFiles& Saves() { return *platform::Platform::Get().saves; }

}  // namespace

// The text is formatted once, when the service is created, and then shared by all calls for that
// file.
template <SaveFile kFile>
std::string& SaveStore<kFile>::pathPrefix() {
    return Service<PathPrefix<kFile>>().text;
}

// For the profile, the tag "cns" gives "savedata1?tag=cns", and with encryption
// "savedata1?tag=cns&encrypt=true". As the flag is part of the path, a value must be read with the
// same flag that it was saved with.
template <SaveFile kFile>
std::string SaveStore<kFile>::GetPath(std::string_view tag, bool encryption) {
    return fmt::format("{}{}{}", pathPrefix(), tag, encryption ? "&encrypt=true" : "");
}

template <SaveFile kFile>
bool SaveStore<kFile>::HasKey(std::string_view tag) {
    return Saves().Exists(GetPath(tag));
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveValue(std::string_view tag, int value, bool encryption) {
    Saves().Save(GetPath(tag, encryption), value);
}

// Values saved through this overload are to be read with GetLong, which asks for the same 64-bit
// type.
template <SaveFile kFile>
void SaveStore<kFile>::SaveValue(std::string_view tag, std::int64_t value, bool encryption) {
    Saves().Save(GetPath(tag, encryption), value);
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveValue(std::string_view tag, float value, bool encryption) {
    Saves().Save(GetPath(tag, encryption), value);
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveValue(std::string_view tag, bool value, bool encryption) {
    Saves().Save(GetPath(tag, encryption), value);
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveValue(std::string_view tag, std::string_view value, bool encryption) {
    // Copied into a string, so that a text is stored as the type that GetString asks for.
    Saves().Save(GetPath(tag, encryption), std::string(value));
}

// Needed for literals: without this overload a const char* would turn into bool, a built-in
// conversion that C++ prefers to building a string_view. The pointer must not be null.
template <SaveFile kFile>
void SaveStore<kFile>::SaveValue(std::string_view tag, const char* value, bool encryption) {
    Saves().Save(GetPath(tag, encryption), std::string(value));
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveIntArray(std::string_view tag, std::vector<int> values, bool encryption) {
    // The array is taken by value and moved on, so a caller that moves its own in pays for no
    // copy.
    Saves().Save(GetPath(tag, encryption), std::move(values));
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveLongArray(std::string_view tag, std::vector<std::int64_t> values,
                                     bool encryption) {
    Saves().Save(GetPath(tag, encryption), std::move(values));
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveBoolArray(std::string_view tag, std::vector<bool> values, bool encryption) {
    Saves().Save(GetPath(tag, encryption), std::move(values));
}

template <SaveFile kFile>
void SaveStore<kFile>::SaveStringArray(std::string_view tag, std::vector<std::string> values,
                                       bool encryption) {
    Saves().Save(GetPath(tag, encryption), std::move(values));
}

template <SaveFile kFile>
int SaveStore<kFile>::GetInt(std::string_view tag, int defaultValue, bool encryption) {
    // The default is returned only when Load yields nothing; a stored 0 is returned as 0.
    return Saves().Load<int>(GetPath(tag, encryption)).value_or(defaultValue);
}

template <SaveFile kFile>
std::int64_t SaveStore<kFile>::GetLong(std::string_view tag, std::int64_t defaultValue, bool encryption) {
    return Saves().Load<std::int64_t>(GetPath(tag, encryption)).value_or(defaultValue);
}

template <SaveFile kFile>
float SaveStore<kFile>::GetFloat(std::string_view tag, float defaultValue, bool encryption) {
    return Saves().Load<float>(GetPath(tag, encryption)).value_or(defaultValue);
}

template <SaveFile kFile>
bool SaveStore<kFile>::GetBool(std::string_view tag, bool defaultValue, bool encryption) {
    return Saves().Load<bool>(GetPath(tag, encryption)).value_or(defaultValue);
}

template <SaveFile kFile>
std::string SaveStore<kFile>::GetString(std::string_view tag, std::string_view defaultValue,
                                        bool encryption) {
    // The default may be a view of a temporary text, because the result is a string of its own.
    return Saves().Load<std::string>(GetPath(tag, encryption)).value_or(std::string(defaultValue));
}

// The optional lets the caller tell an array that was never saved from one that was saved empty.
// The same holds for the other array getters.
template <SaveFile kFile>
std::optional<std::vector<int>> SaveStore<kFile>::GetIntArray(std::string_view tag, bool encryption) {
    return Saves().Load<std::vector<int>>(GetPath(tag, encryption));
}

template <SaveFile kFile>
std::optional<std::vector<std::int64_t>> SaveStore<kFile>::GetLongArray(std::string_view tag,
                                                                        bool encryption) {
    return Saves().Load<std::vector<std::int64_t>>(GetPath(tag, encryption));
}

template <SaveFile kFile>
std::optional<std::vector<bool>> SaveStore<kFile>::GetBoolArray(std::string_view tag, bool encryption) {
    return Saves().Load<std::vector<bool>>(GetPath(tag, encryption));
}

template <SaveFile kFile>
std::optional<std::vector<std::string>> SaveStore<kFile>::GetStringArray(std::string_view tag,
                                                                         bool encryption) {
    return Saves().Load<std::vector<std::string>>(GetPath(tag, encryption));
}

// The member bodies are only in this source file, so each store must be instantiated here. A
// further SaveFile without its own line would compile where it is used but fail to link.
template class SaveStore<SaveFile::Profile>;
template class SaveStore<SaveFile::OnlineMatch>;
template class SaveStore<SaveFile::LocalGame>;

}  // namespace hangars

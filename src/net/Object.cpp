/*
 * Keeps key-value pairs in a vector that is searched from the front, each value being a variant of
 * the supported types. All Put methods end in one template that replaces or appends, which keeps
 * keys unique, and they return the object so that calls can be chained. The typed getters go
 * through Find, where a value of another type counts as missing. The order of insertion shows in
 * ToString but does not matter to equality.
 */
#include "net/Object.h"

#include <algorithm>

namespace hangars::net {
namespace {

// Room for the keys of nearly every message, so that building one allocates once.
constexpr std::size_t kUsualKeyCount = 4;

std::string Describe(bool value) { return value ? "true" : "false"; }
std::string Describe(int value) { return std::to_string(value); }
// The suffix tells the two integer types apart in the text: 5 is an int and 5L a long.
std::string Describe(std::int64_t value) { return std::to_string(value) + "L"; }
// Quotes inside the value are not escaped, so the text is for reading and cannot be parsed back
// reliably.
std::string Describe(const std::string& value) { return '"' + value + '"'; }
std::string Describe(const Object& value) { return value.ToString(); }

template <class T>
std::string Describe(const std::vector<T>& values) {
    std::string text;
    // An empty text marks the first element. This holds even for empty strings, as they are
    // described by their two quotes.
    for (const T& value : values) text += (text.empty() ? "" : ", ") + Describe(value);
    return '[' + text + ']';
}

}  // namespace

Object::Object() = default;
Object::Object(const Object&) = default;
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(const Object&) = default;
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;

template <class T>
Object& Object::Put(std::string_view key, T value) {
    for (Entry& entry : entries_) {
        if (entry.key != key) continue;
        // The new value may have another type than the old one, and the entry keeps its place.
        entry.value.emplace<T>(std::move(value));
        return *this;
    }
    if (entries_.empty()) entries_.reserve(kUsualKeyCount);
    // Naming the type picks the variant's alternative directly, with no conversion that could
    // choose another.
    entries_.push_back({std::string(key), Entry::Value(std::in_place_type<T>, std::move(value))});
    return *this;
}

template <class T>
const T* Object::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        // The search ends at the first match, as keys are unique. get_if gives null for another
        // type: after PutInt("id", 5), GetLong("id") returns its fallback.
        if (entry.key == key) return std::get_if<T>(&entry.value);
    }
    return nullptr;
}

template <class T>
const T& Object::FindOrEmpty(std::string_view key) const {
    // One empty value for each type, which lives as long as the program, so a reference to it can
    // be returned. A reference to a stored value is different: a later Put or Remove may
    // invalidate it.
    static const T kEmpty;
    const T* value = Find<T>(key);
    return value ? *value : kEmpty;
}

Object& Object::PutBool(std::string_view key, bool value) { return Put(key, value); }
Object& Object::PutInt(std::string_view key, int value) { return Put(key, value); }
Object& Object::PutLong(std::string_view key, std::int64_t value) { return Put(key, value); }
Object& Object::PutString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}
Object& Object::PutIntArray(std::string_view key, std::vector<int> value) {
    return Put(key, std::move(value));
}
Object& Object::PutObject(std::string_view key, Object value) { return Put(key, std::move(value)); }

Object& Object::PutStringArray(std::string_view key, std::vector<std::string> value) {
    return Put(key, std::move(value));
}

Object& Object::PutObjectArray(std::string_view key, std::vector<Object> value) {
    return Put(key, std::move(value));
}

bool Object::GetBool(std::string_view key, bool fallback) const {
    const bool* value = Find<bool>(key);
    return value ? *value : fallback;
}

int Object::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::int64_t Object::GetLong(std::string_view key, std::int64_t fallback) const {
    const std::int64_t* value = Find<std::int64_t>(key);
    return value ? *value : fallback;
}

// A missing key and a stored empty string look the same here. ContainsKey tells them apart.
const std::string& Object::GetString(std::string_view key) const { return FindOrEmpty<std::string>(key); }
const Object& Object::GetObject(std::string_view key) const { return FindOrEmpty<Object>(key); }

const std::vector<int>& Object::GetIntArray(std::string_view key) const {
    return FindOrEmpty<std::vector<int>>(key);
}

const std::vector<std::string>& Object::GetStringArray(std::string_view key) const {
    return FindOrEmpty<std::vector<std::string>>(key);
}

const std::vector<Object>& Object::GetObjectArray(std::string_view key) const {
    return FindOrEmpty<std::vector<Object>>(key);
}

// Looks at the key alone, so it can be true while a getter of another type still returns its
// fallback.
bool Object::ContainsKey(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [key](const Entry& entry) { return entry.key == key; });
}

void Object::Remove(std::string_view key) {
    // The other entries keep their order, and a missing key changes nothing.
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

bool Object::IsEmpty() const { return entries_.empty(); }

std::string Object::ToString() const {
    std::string text;
    for (const Entry& entry : entries_) {
        text += (text.empty() ? "" : ", ") + entry.key + ": ";
        // The visitor picks the Describe for the stored type, and nested objects come back here
        // through it. An int and a string give {id: 5, name: "x"}.
        text += std::visit([](const auto& value) { return Describe(value); }, entry.value);
    }
    return '{' + text + '}';
}

bool Object::operator==(const Object& other) const {
    // Different sizes are unequal, and otherwise each entry needs a match anywhere in the other
    // object: {a: 1, b: 2} equals {b: 2, a: 1}. Types count as well, so 1 and 1L differ. The cost
    // can grow with the square of the number of keys.
    return std::is_permutation(
        entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
        [](const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; });
}

}  // namespace hangars::net

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hangars::net {

// A typed key-value object: the body of every message between the game and its server. It is a plain value
// that keeps its keys in the order in which they were first put. Objects come from peers, so reading never
// fails: a key that is missing, or that holds another type, reads as the fallback or as empty.
class Object {
public:
    struct Entry;

    Object();
    Object(const Object&);
    Object(Object&&) noexcept;
    Object& operator=(const Object&);
    Object& operator=(Object&&) noexcept;
    ~Object();

    // Each replaces whatever the key held, and returns the object so that calls can be chained.
    Object& PutBool(std::string_view key, bool value);
    Object& PutInt(std::string_view key, int value);
    Object& PutLong(std::string_view key, std::int64_t value);
    Object& PutString(std::string_view key, std::string_view value);
    Object& PutIntArray(std::string_view key, std::vector<int> value);
    Object& PutStringArray(std::string_view key, std::vector<std::string> value);
    Object& PutObject(std::string_view key, Object value);
    Object& PutObjectArray(std::string_view key, std::vector<Object> value);

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    const std::string& GetString(std::string_view key) const;
    const std::vector<int>& GetIntArray(std::string_view key) const;
    const std::vector<std::string>& GetStringArray(std::string_view key) const;
    const Object& GetObject(std::string_view key) const;
    const std::vector<Object>& GetObjectArray(std::string_view key) const;

    bool ContainsKey(std::string_view key) const;
    void Remove(std::string_view key);
    bool IsEmpty() const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // For logs and test failures: {ai: 3, as: "r06N00"}. It shows every value, secrets included.
    std::string ToString() const;

    bool operator==(const Object& other) const;

private:
    template <class T>
    Object& Put(std::string_view key, T value);
    template <class T>
    const T* Find(std::string_view key) const;
    template <class T>
    const T& FindOrEmpty(std::string_view key) const;

    std::vector<Entry> entries_;
};

// One key of an Object, with its value.
struct Object::Entry {
    // The position of a type in this list is its tag on the wire.
    using Value = std::variant<bool, int, std::int64_t, std::string, std::vector<int>,
                               std::vector<std::string>, Object, std::vector<Object>>;

    std::string key;
    Value value;
};

}  // namespace hangars::net

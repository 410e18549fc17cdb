#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangars::platform {

// A forgiving, read-only view of a JSON value, cheap to copy. What is missing reads as an empty text or
// as 0, a number reads as its text and a text as its number, because web replies mix them freely.
class Json {
public:
    // A missing value.
    Json() = default;

    // Nothing when the text is empty or malformed.
    static std::optional<Json> Parse(std::string_view text);
    // A text as a JSON string, with its quotes.
    static std::string Quote(std::string_view text);

    bool IsObject() const;
    bool IsArray() const;

    // Whether this is an object whose member is there and not null.
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    // Empty for anything but an array.
    std::vector<Json> Items() const;

    std::string Text() const;
    // Fractions are cut off; what does not fit reads as 0.
    int Int() const;
    std::int64_t Long() const;
    double Number() const;

private:
    struct Node;

    explicit Json(std::shared_ptr<const Node> node);

    std::shared_ptr<const Node> node_;
};

}  // namespace hangars::platform

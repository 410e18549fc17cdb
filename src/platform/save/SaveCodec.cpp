/*
 * Turns a variant into bytes and back, with the index of the held alternative as the first byte.
 * Overloads of Put and Take mirror each other for numbers, texts and vectors, and must change
 * together. Take moves its view past what it has read and returns false when too little is left.
 */
#include "platform/save/SaveCodec.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace hangars::platform {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

template <typename Number>
void Put(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// "hi" becomes six bytes: the length 2 in four bytes, then the two letters.
void Put(std::string& bytes, const std::string& text) {
    Put(bytes, static_cast<std::uint32_t>(text.size()));
    bytes += text;
}

// No count is stored. The elements run to the end of the bytes, so nothing can follow a vector.
template <typename Element>
void Put(std::string& bytes, const std::vector<Element>& elements) {
    for (const Element& element : elements) Put(bytes, element);
}

template <typename Number>
bool Take(std::string_view& bytes, Number& number) {
    if (bytes.size() < sizeof number) return false;
    // A byte other than 0 or 1 copied into a bool would be undefined behaviour, so it is compared
    // instead.
    if constexpr (std::is_same_v<Number, bool>) {
        number = bytes.front() != 0;
    } else {
        std::memcpy(&number, bytes.data(), sizeof number);
    }
    bytes.remove_prefix(sizeof number);
    return true;
}

bool Take(std::string_view& bytes, std::string& text) {
    std::uint32_t size = 0;
    if (!Take(bytes, size) || bytes.size() < size) return false;
    text = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return true;
}

template <typename Element>
bool Take(std::string_view& bytes, std::vector<Element>& elements) {
    while (!bytes.empty()) {
        Element element{};
        if (!Take(bytes, element)) return false;
        elements.push_back(std::move(element));
    }
    return true;
}

// Turns the kind, known only at run time, into a variant index by trying 0, 1, 2 and so on. A kind
// beyond the last alternative gives nothing. Reordering the alternatives of SaveValue would change
// the meaning of stored bytes.
template <std::size_t Candidate = 0>
std::optional<SaveValue> TakeKind(std::size_t kind, std::string_view bytes) {
    if constexpr (Candidate == std::variant_size_v<SaveValue>) {
        return std::nullopt;
    } else {
        if (kind != Candidate) return TakeKind<Candidate + 1>(kind, bytes);
        SaveValue value;
        // Bytes left over after the value also make it invalid.
        if (!Take(bytes, value.emplace<Candidate>()) || !bytes.empty()) return std::nullopt;
        return value;
    }
}

}  // namespace

std::string EncodeSaveValue(const SaveValue& value) {
    std::string bytes;
    Put(bytes, static_cast<std::uint8_t>(value.index()));
    std::visit([&bytes](const auto& held) { Put(bytes, held); }, value);
    return bytes;
}

std::optional<SaveValue> DecodeSaveValue(std::string_view bytes) {
    std::uint8_t kind = 0;
    if (!Take(bytes, kind)) return std::nullopt;
    return TakeKind(kind, bytes);
}

}  // namespace hangars::platform

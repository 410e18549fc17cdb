/*
 * Turns an Object into bytes and back. An object is a count of entries followed by the key, tag
 * and value of each, and nested objects repeat the scheme. Writer and Reader mirror each other
 * step by step, so a change to one needs its match in the other. Decode yields an object only when
 * the Reader met no fault and used up its input.
 */
#include "net/Codec.h"

#include <cstdint>

namespace hangars::net {
namespace {

// No message comes near these. They bound what a hostile one can cost.
constexpr int kMaxDepth = 6;
constexpr std::uint64_t kMaxKeys = 64;

// Numbers are written seven bits to the byte, lowest first. The top bit says that more follow.
constexpr int kBitsPerByte = 7;
constexpr unsigned kMore = 0x80;
constexpr unsigned kBits = 0x7F;

// In the order of Object::Entry::Value.
enum class Tag { Bool, Int, Long, String, IntArray, StringArray, Object, ObjectArray };

class Writer {
public:
    explicit Writer(std::string& bytes) : bytes_(bytes) {}

    // The key a with the int 5 gives the bytes 01 01 61 01 0A: one entry, a key of length one, the
    // tag for Int, and 5 doubled.
    void Write(const Object& object) {
        WriteCount(object.Entries().size());
        for (const Object::Entry& entry : object.Entries()) {
            Write(entry.key);
            WriteCount(entry.value.index());
            std::visit([this](const auto& value) { this->Write(value); }, entry.value);
        }
    }

private:
    void WriteCount(std::uint64_t count) {
        // 300 becomes AC 02: its lowest seven bits with kMore set, then 300 >> 7 = 2. The cast
        // drops the bits above the lowest eight.
        for (; count >= kMore; count >>= kBitsPerByte) bytes_ += static_cast<char>(count | kMore);
        bytes_ += static_cast<char>(count);
    }

    void Write(bool value) { WriteCount(value); }
    void Write(int value) { Write(std::int64_t{value}); }

    // The sign goes into the lowest bit, so that small negative numbers stay short.
    void Write(std::int64_t value) {
        // 3 becomes 6, and -3 becomes 5, each of which fits in one byte.
        const std::uint64_t doubled = static_cast<std::uint64_t>(value) << 1;
        WriteCount(value < 0 ? ~doubled : doubled);
    }

    void Write(const std::string& text) {
        WriteCount(text.size());
        bytes_ += text;
    }

    template <class T>
    void Write(const std::vector<T>& values) {
        WriteCount(values.size());
        for (const T& value : values) Write(value);
    }

    std::string& bytes_;
};

// After a fault it has nothing left to read, so every loop ends and the callers need not check.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool HasReadAll() const { return !hasFailed_ && rest_.empty(); }

    Object ReadObject() {
        Object object;
        const std::uint64_t keys = ReadCount();
        // The outermost object is at depth 1, so a seventh level fails.
        if (keys > kMaxKeys || ++depth_ > kMaxDepth) Fail();
        for (std::uint64_t i = 0; i < keys && !hasFailed_; ++i) ReadEntry(object);
        --depth_;
        return object;
    }

private:
    void ReadEntry(Object& object) {
        const std::string_view key = ReadText();
        const std::uint64_t tag = ReadCount();
        // Checked before the cast, because a tag beyond the list would match no case and its
        // value's bytes would be read as the next key.
        if (tag >= std::variant_size_v<Object::Entry::Value>) return Fail();
        switch (static_cast<Tag>(tag)) {
            case Tag::Bool:
                object.PutBool(key, ReadCount() != 0);
                break;
            case Tag::Int:
                object.PutInt(key, ReadInt());
                break;
            case Tag::Long:
                object.PutLong(key, ReadLong());
                break;
            case Tag::String:
                object.PutString(key, ReadText());
                break;
            case Tag::IntArray:
                object.PutIntArray(key, ReadArray<int>(&Reader::ReadInt));
                break;
            case Tag::StringArray:
                object.PutStringArray(key, ReadArray<std::string>(&Reader::ReadText));
                break;
            case Tag::Object:
                object.PutObject(key, ReadObject());
                break;
            case Tag::ObjectArray:
                object.PutObjectArray(key, ReadArray<Object>(&Reader::ReadObject));
                break;
        }
    }

    std::uint64_t ReadCount() {
        std::uint64_t count = 0;
        // Allows ten bytes, at shifts 0 to 63, which is enough for 64 bits. A number that runs on
        // beyond them, or input that ends within one, is a fault.
        for (int shift = 0; shift < 64 && !rest_.empty(); shift += kBitsPerByte) {
            const auto byte = static_cast<unsigned char>(rest_.front());
            rest_.remove_prefix(1);
            count |= std::uint64_t{byte & kBits} << shift;
            if (byte < kMore) return count;
        }
        Fail();
        return 0;
    }

    std::int64_t ReadLong() {
        const std::uint64_t folded = ReadCount();
        // Undoes the folding: 6 gives 3, and 5 gives ~2, which is -3.
        return static_cast<std::int64_t>(folded % 2 == 0 ? folded >> 1 : ~(folded >> 1));
    }

    int ReadInt() {
        const std::int64_t value = ReadLong();
        if (static_cast<int>(value) != value) Fail();
        return static_cast<int>(value);
    }

    std::string_view ReadText() {
        const std::uint64_t size = ReadCount();
        if (size > rest_.size()) Fail();
        const std::string_view text = rest_.substr(0, size);
        // Goes by the length of the text and not by size: after Fail, rest_ is empty while size
        // still holds the count that was too large.
        rest_.remove_prefix(text.size());
        return text;
    }

    template <class T, class Read>
    std::vector<T> ReadArray(Read read) {
        std::vector<T> values;
        // No space is reserved for the count. An element takes at least one byte, so a huge count
        // over little input stops at the first element that finds none.
        for (std::uint64_t left = ReadCount(); left > 0 && !hasFailed_; --left)
            values.emplace_back((this->*read)());
        return values;
    }

    void Fail() {
        hasFailed_ = true;
        rest_ = {};
    }

    std::string_view rest_;
    int depth_ = 0;
    bool hasFailed_ = false;
};

}  // namespace

void AppendEncoded(const Object& object, std::string& bytes) { Writer(bytes).Write(object); }

std::optional<Object> Decode(std::string_view bytes) {
    Reader reader(bytes);
    Object object = reader.ReadObject();
    // Bytes left over after the object are refused too, and so is empty input, since even an
    // object without entries takes one byte.
    if (!reader.HasReadAll()) return std::nullopt;
    return object;
}

}  // namespace hangars::net

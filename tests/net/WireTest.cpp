/*
 * Checks the path of a message in both directions: an Object becomes bytes and is decoded again,
 * ReadRoom takes a room out of an Object, and frames are cut out of a stream. Much of it is about
 * input that must be refused, such as cut, oversized or overlong data. Encode and EveryType supply
 * the bytes and the sample for the codec tests.
 */
#include <limits>

#include <gtest/gtest.h>

#include "net/Codec.h"
#include "net/Frames.h"
#include "net/Message.h"

namespace hangars::net {
namespace {

using namespace std::string_literals;

std::string Encode(const Object& object) {
    std::string bytes;
    AppendEncoded(object, bytes);
    return bytes;
}

// The values sit at the edges: the smallest int, the largest long, an empty string and an empty
// object. The s suffix keeps the zero byte inside the text, which would otherwise end there.
Object EveryType() {
    return Object()
        .PutBool("b", true)
        .PutInt("i", std::numeric_limits<int>::min())
        .PutLong("l", std::numeric_limits<std::int64_t>::max())
        .PutString("s", "飛機\0棋"s)
        .PutIntArray("ia", {-1, 0, 300})
        .PutStringArray("sa", {"", "x"})
        .PutObject("o", Object().PutInt("n", 1))
        .PutObjectArray("oa", {Object(), Object().PutString("id", "7")});
}

TEST(Object, AMissingKeyOrAnotherTypeReadsAsTheFallback) {
    // The second Put replaces the first under the same key, so GetInt meets a string and gives its
    // fallback, -1. A missing object reads as an empty one, so calls can be chained.
    const Object object = Object().PutInt("n", 1).PutString("n", "two");

    EXPECT_EQ(object.GetString("n"), "two");
    EXPECT_EQ(object.GetInt("n", -1), -1);
    EXPECT_TRUE(object.GetObject("none").GetIntArray("deeper").empty());
}

TEST(Codec, EveryTypeSurvivesTheWire) { EXPECT_EQ(Decode(Encode(EveryType())), EveryType()); }

TEST(Codec, TheBytesAreThoseThatTheProtocolDescribes) {
    // First the number of entries, 2. Each entry is then the key's length, the key, a type and the
    // value: -1 is the single byte 1 after type 1, and "s01" follows type 3 and its length, 3.
    EXPECT_EQ(Encode(Object().PutInt("ai", -1).PutString("as", "s01")), "\2\2ai\1\1\2as\3\3s01");
}

TEST(Codec, AnythingButOneWholeObjectIsRefused) {
    const std::string whole = Encode(EveryType());
    // Tries every cut, from no bytes at all to all but the last.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(Decode(whole.substr(0, size))) << size;

    Object deep;
    // Encode accepts 50 nested levels; it is Decode that refuses them.
    for (int level = 0; level < 50; ++level) deep = Object().PutObject("o", deep);
    EXPECT_FALSE(Decode(Encode(deep)));
    EXPECT_FALSE(Decode(whole + "x"));
    EXPECT_FALSE(Decode("\1\1k\x08\0"s)) << "an unknown type";
    EXPECT_FALSE(Decode("\1\1k\1\xFF\xFF\xFF\xFF\x7F"s)) << "an int of more than 32 bits";
    EXPECT_FALSE(Decode("\1\1k\4\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s)) << "an array that could never fit";
}

TEST(Message, ANameLongerThanAnyServerGivesReadsAsEmpty) {
    for (const std::size_t length : {std::size_t{64}, std::size_t{65}, std::size_t{100'000}}) {
        const std::string name(length, 'n');
        const Object user = Object().PutString(keys::kName, name);
        // The room starts as a copy of the user, so one kName entry serves both, and user itself
        // stays as it was for the list.
        const Room room =
            ReadRoom(Object(user).PutString(keys::kGroup, name).PutObjectArray(keys::kUsers, {user}));
        // A name that is too long is dropped whole, not shortened.
        const std::string read = length <= kLongestName ? name : "";
        EXPECT_EQ(room.name, read);
        EXPECT_EQ(room.groupId, read);
        EXPECT_EQ(room.users.at(0).name, read);
    }
}

TEST(FrameDecoder, FramesComeOutWholeHoweverTheStreamIsChopped) {
    const std::vector<std::string> payloads = {"first", "", std::string(300, 'x')};
    std::string stream;
    for (const std::string& payload : payloads) AppendFrame(payload, stream);

    // Chunks of 1 and 3 cut through the headers as well. 1000 covers the whole stream, so a single
    // Feed brings all three frames, which is why Next is called until it has no more.
    for (std::size_t chunk : {1, 3, 7, 1000}) {
        // The limit equals the longest payload, so a frame of exactly 300 must still pass.
        FrameDecoder decoder(300);
        std::vector<std::string> received;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            decoder.Feed(stream.substr(at, chunk));
            while (const auto payload = decoder.Next()) received.emplace_back(*payload);
        }
        EXPECT_EQ(received, payloads) << chunk;
    }
}

TEST(FrameDecoder, AnOversizedFrameIsRefusedByItsHeaderAlone) {
    FrameDecoder decoder(300);

    // 0x012D is 301, one above the limit, and not a byte of the payload has been fed.
    decoder.Feed("\0\0\1\x2D"s);

    EXPECT_FALSE(decoder.Next());
    EXPECT_TRUE(decoder.IsBroken());
}

}  // namespace
}  // namespace hangars::net

/*
 * Damages server frames at random before a game reads them. Frame decides whether and how: it
 * drops the payload, doubles it, spoils its raw bytes, or has it decoded and its body rebuilt by a
 * Spoiler with one value changed. CountValues and Rebuilt must walk a body in the same order,
 * since the value is picked by its number. All draws come from the mutator's one random generator,
 * so adding, removing or reordering a draw changes what a seed replays.
 */
#include <climits>
#include <cstdint>
#include <string_view>

#include <fmt/core.h>

#include "Mutator.h"
#include "Tally.h"
#include "net/Frames.h"
#include "net/Message.h"

namespace hangars {
namespace {

using Value = net::Object::Entry::Value;

// Joins several lambdas into one callable, from which std::visit picks the one for the type held.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

void Put(net::Object& object, const std::string& key, Value value) {
    std::visit(Overloaded{
                   [&](bool each) { object.PutBool(key, each); },
                   [&](int each) { object.PutInt(key, each); },
                   [&](std::int64_t each) { object.PutLong(key, each); },
                   [&](std::string& each) { object.PutString(key, each); },
                   [&](std::vector<int>& each) { object.PutIntArray(key, std::move(each)); },
                   [&](std::vector<std::string>& each) { object.PutStringArray(key, std::move(each)); },
                   [&](net::Object& each) { object.PutObject(key, std::move(each)); },
                   [&](std::vector<net::Object>& each) { object.PutObjectArray(key, std::move(each)); },
               },
               value);
}

// Every value of the object and of the objects in it, each counted once.
int CountValues(const net::Object& object) {
    // For {a: 1, b: {c: 2}} the count is 3: a is number 0, b is 1 and c is 2. A container counts
    // as well as what it holds.
    int count = 0;
    for (const net::Object::Entry& entry : object.Entries()) {
        ++count;
        if (const auto* inner = std::get_if<net::Object>(&entry.value)) count += CountValues(*inner);
        if (const auto* list = std::get_if<std::vector<net::Object>>(&entry.value)) {
            for (const net::Object& inner : *list) count += CountValues(inner);
        }
    }
    return count;
}

// What a server with faults in it sends where a value of each type belongs.
class Spoiler {
public:
    // Borrows the mutator's generator. A copy would leave the original where it was, and its next
    // draws would repeat these.
    explicit Spoiler(Random& random) : random_(random) {}

    // A copy of the object in which the value with that number, counted as CountValues does, is spoilt.
    net::Object Rebuilt(const net::Object& object, int& target) {
        // target is shared by the whole recursion and drops by one for each value met. It hits at
        // 0 and is negative from then on, so nothing else is spoilt. With target 2 in {a: 1, b:
        // {c: 2}}, a sees 2, b sees 1 and c sees 0.
        net::Object rebuilt;
        for (const net::Object::Entry& entry : object.Entries()) {
            if (target-- == 0) {
                // One time in eight the key is left out altogether. A container that is hit is not
                // walked any further.
                if (random_.Range(0, 8) > 0) Put(rebuilt, entry.key, Spoilt(entry.value));
                continue;
            }
            if (const auto* inner = std::get_if<net::Object>(&entry.value)) {
                rebuilt.PutObject(entry.key, Rebuilt(*inner, target));
            } else if (const auto* list = std::get_if<std::vector<net::Object>>(&entry.value)) {
                std::vector<net::Object> copies;
                for (const net::Object& each : *list) copies.push_back(Rebuilt(each, target));
                rebuilt.PutObjectArray(entry.key, std::move(copies));
            } else {
                Put(rebuilt, entry.key, entry.value);
            }
        }
        return rebuilt;
    }

private:
    static constexpr int kManyElements = 10'000;
    static constexpr std::size_t kLongText = 100'000;

    template <class List>
    auto OneOf(const List& list) {
        return list[random_.Bits() % std::size(list)];
    }

    Value Spoilt(const Value& value) {
        // Happens one time in six. The draw does not look at the old type, so it can land on the
        // same one.
        if (random_.Range(0, 6) == 0) return OfAnotherType();
        return std::visit(Overloaded{
                              [](bool each) -> Value { return !each; },
                              [this](int /*each*/) -> Value { return AnyInt(); },
                              [this](std::int64_t /*each*/) -> Value { return AnyLong(); },
                              [this](const std::string& each) -> Value { return AnyText(each); },
                              [this](const std::vector<int>& each) -> Value { return Ints(each); },
                              [this](const std::vector<std::string>& each) -> Value { return Texts(each); },
                              [](const net::Object& /*each*/) -> Value { return net::Object(); },
                              [this](const std::vector<net::Object>& each) -> Value { return Objects(each); },
                          },
                          value);
    }

    // The eight cases give one value for each type that Put handles. Types are spelled out where
    // needed, so that the variant holds the intended one.
    Value OfAnotherType() {
        switch (random_.Range(0, 8)) {
            case 0:
                return true;
            case 1:
                return INT_MAX;
            case 2:
                return std::int64_t{INT64_MIN};
            case 3:
                return std::string("7");
            case 4:
                return std::vector<int>{};
            case 5:
                return std::vector<std::string>{"x"};
            case 6:
                return net::Object();
            default:
                return std::vector<net::Object>{};
        }
    }

    int AnyInt() {
        constexpr int kInts[] = {INT_MIN, INT_MAX, -1, 0, 1, 2, 6, 7, 99, 1'000'000'000, -1'000'000'000};
        return random_.Range(0, 8) == 0 ? static_cast<int>(random_.Bits()) : OneOf(kInts);
    }

    std::int64_t AnyLong() {
        // The last entry is one past what an int holds; INT_MAX is widened first, as the sum would
        // overflow otherwise.
        constexpr std::int64_t kLongs[] = {INT64_MIN,
                                           INT64_MAX,
                                           -1,
                                           0,
                                           1,
                                           1'000'000'000'000'000,
                                           1'000'000'000'000'000'001,
                                           std::int64_t{INT_MAX} + 1};
        return random_.Range(0, 8) == 0 ? static_cast<std::int64_t>(random_.Bits()) : OneOf(kLongs);
    }

    std::string AnyText(const std::string& text) {
        constexpr std::string_view kTexts[] = {
            "",
            "-1",
            "9223372036854775808",
            "1e300",
            "NaN",
            "[FF0000]x[-]",
            "\xFF\xC0\x80",
            "%s%n{0}",
            "\xF0\x9F\x98\x80",
            "a,b#c|d_e;f",
            "../../x",
            " ",
        };
        // Three draws in six take a fixed text. Halving counts bytes, so "abcde" becomes "ab" and
        // a multi-byte character may be split. An empty text stays empty when doubled or halved.
        switch (random_.Range(0, 6)) {
            case 0:
                return std::string(kLongText, 'x');
            case 1:
                return text + text;
            case 2:
                return text.substr(0, text.size() / 2);
            default:
                return std::string(OneOf(kTexts));
        }
    }

    std::vector<int> Ints(std::vector<int> list) {
        switch (random_.Range(0, 5)) {
            case 0:
                return {};
            case 1:
                return std::vector<int>(kManyElements, INT_MIN);
            case 2:
                list.push_back(AnyInt());
                return list;
            default:
                // An empty list has no element to replace, and % 0 would be undefined, so it gains
                // one instead.
                if (list.empty()) return {AnyInt()};
                list[random_.Bits() % list.size()] = AnyInt();
                return list;
        }
    }

    std::vector<std::string> Texts(std::vector<std::string> list) {
        switch (random_.Range(0, 5)) {
            case 0:
                return {};
            case 1:
                return std::vector<std::string>(kManyElements / 10, "x");
            case 2:
                list.emplace_back();
                return list;
            default:
                if (list.empty()) return {AnyText("")};
                std::string& text = list[random_.Bits() % list.size()];
                text = AnyText(text);
                return list;
        }
    }

    std::vector<net::Object> Objects(std::vector<net::Object> list) {
        switch (random_.Range(0, 4)) {
            case 0:
                return {};
            case 1:
                // 10,000 / 30 gives 333 copies of the first object. An empty list has nothing to
                // copy and stays as it is.
                if (!list.empty()) return std::vector<net::Object>(kManyElements / 30, list.front());
                return list;
            case 2:
                list.emplace_back();
                return list;
            default:
                if (!list.empty()) list.pop_back();
                return list;
        }
    }

    Random& random_;
};

}  // namespace

std::vector<std::string> Mutator::Frame(std::string payload) {
    tally_.Add(Count::FramesPassed);
    if (!Strikes(frameOdds_)) return {std::move(payload)};
    tally_.Add(Count::FramesMutated);
    // Decoded here just to describe the frame for Note, which has to happen before a case moves
    // the payload away.
    const std::optional<net::Message> message = net::DecodeMessage(payload);
    const std::string shown =
        message ? fmt::format("type {} {}", static_cast<int>(message->type), message->body.ToString()) : "?";
    // Of 20 draws, one loses the frame, one repeats it, two spoil its bytes and sixteen spoil a
    // value.
    switch (random_.Range(0, 20)) {
        case 0:
            tally_.Add(Count::FramesDropped);
            Note("lost", shown);
            return {};
        case 1:
            Note("repeated", shown);
            return {payload, payload};
        case 2:
        case 3:
            Note("bytes spoilt", shown);
            return {MutatedBytes(std::move(payload))};
        default:
            Note("a value spoilt", shown);
            return {MutatedMessage(payload)};
    }
}

// Keeps the last 6 notes, oldest first, each with at most 160 bytes of the description, so Recent
// ends with the latest mutation.
void Mutator::Note(std::string_view what, std::string_view of) {
    constexpr std::size_t kKept = 6;
    constexpr std::size_t kShown = 160;
    if (recent_.size() == kKept) recent_.pop_front();
    recent_.push_back(fmt::format("  {}: {}", what, of.substr(0, kShown)));
}

std::string Mutator::Recent() const {
    std::string lines;
    for (const std::string& line : recent_) lines += line + "\n";
    return lines;
}

std::string Mutator::MutatedMessage(const std::string& payload) {
    std::optional<net::Message> message = net::DecodeMessage(payload);
    // Neither an unreadable payload nor an empty body has a value to pick, and the draw of target
    // needs a count of at least 1.
    if (!message || message->body.IsEmpty()) return MutatedBytes(payload);
    // Now and then the body comes as the answer to another request.
    constexpr int kTypes = static_cast<int>(net::MessageType::ModeratorMessage);
    // One time in ten the type is redrawn from 1 to kTypes, possibly the same again; a value is
    // spoilt either way.
    if (random_.Range(0, 10) == 0)
        message->type = static_cast<net::MessageType>(random_.Range(1, kTypes + 1));
    int target = random_.Range(0, CountValues(message->body));
    std::string bytes = net::EncodeMessage(message->type, Spoiler(random_).Rebuilt(message->body, target));
    // A real connection would not carry more, so neither does this one.
    return bytes.size() <= net::kMaxReplySize ? bytes : payload;
}

std::string Mutator::MutatedBytes(std::string bytes) {
    // An empty string has no byte to pick, and % 0 would be undefined.
    if (bytes.empty()) return bytes;
    switch (random_.Range(0, 3)) {
        case 0:
            // The new size is below the old one and may be 0, in which case MutatingTransport
            // drops the frame.
            bytes.resize(random_.Bits() % bytes.size());
            break;
        case 1:
            // Range leaves out its upper bound, so this makes 1 to 4 flips; two on the same bit
            // cancel out.
            for (int flips = random_.Range(1, 5); flips > 0; --flips) {
                bytes[random_.Bits() % bytes.size()] ^= static_cast<char>(1 << random_.Range(0, 8));
            }
            break;
        default:
            for (int more = random_.Range(1, 16); more > 0; --more)
                bytes += static_cast<char>(random_.Bits());
            break;
    }
    return bytes;
}

}  // namespace hangars

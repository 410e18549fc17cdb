#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "platform/web/HttpClient.h"

namespace hangars {

class Tally;

// Spoils what one game hears: the server's frames and the web API's replies, each in one case of so many,
// into what a faulty or hostile server could send. Its choices come from its seed alone, so a seed replays
// a run. One for each game, which it outlives.
class Mutator {
public:
    // One frame in frameOdds is spoilt, and one reply in replyOdds.
    Mutator(std::uint64_t seed, int frameOdds, int replyOdds, Tally& tally)
        : random_(seed), frameOdds_(frameOdds), replyOdds_(replyOdds), tally_(tally) {}

    // While off, everything passes as it is.
    bool isOn = true;

    // The payloads to deliver in place of this one: none when the frame is lost, two when it comes twice.
    std::vector<std::string> Frame(std::string payload);
    // The reply to deliver in place of this one; nothing is silence until the time-out.
    std::optional<platform::HttpReply> Reply(const std::string& url,
                                             std::optional<platform::HttpReply> reply);
    // What the last few mutations were, one to a line, for telling what led to a failure.
    std::string Recent() const;

private:
    bool Strikes(int odds) { return isOn && random_.Range(0, odds) == 0; }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[random_.Bits() % std::size(list)];
    }
    std::string MutatedMessage(const std::string& payload);
    std::string MutatedBytes(std::string bytes);
    std::string MutatedJson(const std::string& body);
    void Note(std::string_view what, std::string_view of);

    Random random_;
    int frameOdds_;
    int replyOdds_;
    Tally& tally_;
    std::deque<std::string> recent_;
};

}  // namespace hangars

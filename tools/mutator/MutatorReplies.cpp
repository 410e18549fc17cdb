/*
 * Spoils the web replies on their way to a game. Reply first decides by odds whether a reply is
 * touched at all, then draws one kind of damage: silence, another status, broken bytes, a stock
 * body or one changed value inside its JSON. MutatedJson does the last of these and falls back to
 * MutatedBytes. The choices are drawn from random_, so adding or reordering a draw changes what a
 * seed does from there on.
 */
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Mutator.h"
#include "Tally.h"

namespace hangars {
namespace {

using nlohmann::json;

// As much as the game's web client takes.
constexpr std::size_t kLargestReply = 8 << 20;
constexpr std::size_t kManyElements = 500;

// Every value in the document, the document itself first.
void Gather(json& value, std::vector<json*>& values) {
    // These pointers lead into the document itself and hold only until a container around them
    // changes, so MutatedJson gathers them all first and then alters a single value.
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (json& inner : value) Gather(inner, values);
}

}  // namespace

std::optional<platform::HttpReply> Mutator::Reply(const std::string& url,
                                                  std::optional<platform::HttpReply> reply) {
    // A request that got no answer stays that way and counts as neither passed nor mutated.
    if (!reply) return reply;
    tally_.Add(Count::RepliesPassed);
    if (!Strikes(replyOdds_)) return reply;
    tally_.Add(Count::RepliesMutated);
    Note("a reply spoilt", url);

    constexpr int kStatuses[] = {0, 204, 301, 404, 418, 500, 503};
    constexpr std::string_view kBodies[] = {"", "null", "[]", "{}", "1e300", "\"x\"", "[null]", "-8", "true"};
    // Range leaves out its upper end: 0 and 1 silence the reply, 2 to 4 have a case each, and 5 to
    // 19 go to the JSON.
    switch (random_.Range(0, 20)) {
        case 0:
        case 1:
            tally_.Add(Count::RepliesSilenced);
            return std::nullopt;
        case 2:
            reply->status = OneOf(kStatuses);
            break;
        case 3:
            reply->body = MutatedBytes(std::move(reply->body));
            break;
        case 4:
            reply->body = OneOf(kBodies);
            break;
        default:
            reply->body = MutatedJson(reply->body);
            break;
    }
    return reply;
}

std::string Mutator::MutatedJson(const std::string& body) {
    json document = json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return MutatedBytes(body);
    std::vector<json*> values;
    Gather(document, values);
    // The list is never empty, since the document itself comes first; index 0 changes the body as
    // a whole.
    json& value = *values[random_.Bits() % values.size()];

    const json kOtherTypes[] = {nullptr, json::array(), json::object(), "12", 12, true, 1e300};
    const json kNumbers[] = {1e300,     -1e300,     -8,          -0.0,  0,      -1,        INT64_MAX,
                             INT64_MIN, 2147483648, -2147483649, 0.005, 1e-300, UINT64_MAX};
    const json kTexts[] = {
        "",   std::string(100'000, '9'), "1e300",           "-8", "NaN", "inf", "[url=x]y[/url]",
        "%s", "-9223372036854775808",    "\xF0\x9F\x98\x80"};
    if (random_.Range(0, 5) == 0) {
        value = OneOf(kOtherTypes);
    } else if (value.is_number() || value.is_null()) {
        value = OneOf(kNumbers);
    } else if (value.is_string()) {
        value = random_.Range(0, 4) == 0 ? json(value.get<std::string>() + value.get<std::string>())
                                         : OneOf(kTexts);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_array()) {
        if (value.empty() || random_.Range(0, 3) == 0) {
            value = json::array();
        } else {
            // A copy, because the pushes below may move the array's storage and leave a reference
            // dangling.
            const json first = value.front();
            for (std::size_t more = 0; more < kManyElements; ++more) value.push_back(first);
        }
    } else if (!value.empty() && random_.Range(0, 2) == 0) {
        auto member = value.begin();
        std::advance(member, random_.Bits() % value.size());
        value.erase(member);
    } else {
        value = json::object();
    }
    std::string text = document.dump(-1, ' ', false, json::error_handler_t::replace);
    // Five hundred copies of a 20 KB element come to some 10 MB, beyond the limit of 8,388,608
    // bytes, and then the body goes out as it came.
    return text.size() <= kLargestReply ? text : body;
}

}  // namespace hangars

/*
 * Looks through the saves of a game for values that break a bound and describes each in a line of
 * text. InsaneSaveValues walks every entry of every file and puts it through the same tests: the
 * range of its tag if it has one, finiteness, list length and text length. The helpers above it
 * flatten the variant of a save value, so that single values and lists go through the same loops.
 */
#include "SaveCheck.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include <fmt/core.h>

#include "rules/Bounds.h"

namespace hangars {
namespace {

// The profile, the online match to rejoin, and the local game.
constexpr std::string_view kProfile = "savedata1";
constexpr std::string_view kOnlineMatch = "savedata2";

// Both ends are allowed: a number fails only below least or above most.
struct Range {
    std::string_view file;
    std::string_view tag;
    std::int64_t least;
    std::int64_t most;
};

// Tags without a row have no range to keep, and a row whose tag is absent from the save is no
// problem, since the check starts from the entries.
constexpr Range kRanges[] = {
    {kProfile, "cns", 0, rules::kMostCoins},       {kProfile, "wno", 0, rules::kMostCount},
    {kProfile, "dno", 0, rules::kMostCount},       {kProfile, "lno", 0, rules::kMostCount},
    {kProfile, "ow", 0, rules::kMostCount},        {kOnlineMatch, "pc", 0, rules::kMostCoins},
    {kOnlineMatch, "br", 0, rules::kMostBetRatio},
};

// Far beyond what any save of the game holds, and far below what would slow it down.
constexpr std::size_t kLongestText = 16 * 1024;
constexpr std::size_t kLongestList = 1000;
constexpr std::size_t kLargestFile = 1024 * 1024;

// The numbers of a value, when it holds whole numbers.
std::vector<std::int64_t> Numbers(const platform::SaveValue& value) {
    // Widened to 64 bits, so that one comparison serves both integer types. Any other type gives
    // an empty list and so passes the range check unseen.
    if (const auto* number = std::get_if<std::int32_t>(&value)) return {*number};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {*number};
    if (const auto* list = std::get_if<std::vector<std::int32_t>>(&value))
        return {list->begin(), list->end()};
    if (const auto* list = std::get_if<std::vector<std::int64_t>>(&value)) return *list;
    return {};
}

// The views point into the value, which has to outlive them.
std::vector<std::string_view> Texts(const platform::SaveValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return {*text};
    if (const auto* list = std::get_if<std::vector<std::string>>(&value)) return {list->begin(), list->end()};
    return {};
}

std::size_t ListLength(const platform::SaveValue& value) {
    return std::visit(
        []<class T>(const T& each) -> std::size_t {
            // A string has a size too, but that is its bytes; it counts as one entry here and is
            // measured through Texts instead.
            if constexpr (requires { each.size(); } && !std::is_same_v<T, std::string>) {
                return each.size();
            } else {
                return 1;
            }
        },
        value);
}

}  // namespace

std::vector<std::string> InsaneSaveValues(const std::map<std::string, platform::SaveEntries>& files) {
    std::vector<std::string> problems;
    for (const auto& [file, entries] : files) {
        // Counts text only, over all entries of the file. It catches many texts that are each
        // within bounds: 64 of 16 KiB make exactly 1 MiB and still pass, one byte more does not.
        std::size_t fileSize = 0;
        for (const auto& [tag, entry] : entries) {
            const auto complain = [&](const std::string& what) {
                problems.push_back(fmt::format("{} {}: {}", file, tag, what));
            };
            for (const Range& range : kRanges) {
                if (range.file != file || range.tag != tag) continue;
                for (const std::int64_t number : Numbers(entry.value)) {
                    if (number < range.least || number > range.most) complain(fmt::format("{}", number));
                }
            }
            // Catches NaN as well as both infinities.
            if (const auto* number = std::get_if<float>(&entry.value); number && !std::isfinite(*number)) {
                complain(fmt::format("{}", *number));
            }
            if (ListLength(entry.value) > kLongestList) {
                complain(fmt::format("{} entries", ListLength(entry.value)));
            }
            for (const std::string_view text : Texts(entry.value)) {
                if (text.size() > kLongestText) complain(fmt::format("a text of {} bytes", text.size()));
                fileSize += text.size();
            }
        }
        if (fileSize > kLargestFile) problems.push_back(fmt::format("{}: {} bytes of text", file, fileSize));
    }
    return problems;
}

}  // namespace hangars

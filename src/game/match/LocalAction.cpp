/*
 * Writes the last action of a local game as a short text and reads it back. Both forms begin with
 * a letter for the kind and one digit for the seat, so ToString and Parse have to change together.
 */
#include "game/match/LocalAction.h"

#include <fmt/core.h>

#include "game/entity/Fields.h"
#include "game/services/NumberText.h"

namespace hangars {
namespace {

constexpr std::size_t kShortestRoll = 5;
constexpr std::size_t kShortestMove = 3;

}  // namespace

std::optional<LocalAction> LocalAction::Parse(std::string_view text) {
    // So short a text counts as no action, which is a valid result, unlike the nullopt for a
    // malformed one.
    if (text.size() < 2) return LocalAction{};
    const int seat = ParseWholeNumber(text.substr(1, 1)).value_or(0);

    if (text[0] == 'p' && text.size() >= kShortestMove) {
        return LocalAction{.kind = Kind::Move, .seat = seat, .gotRollBonus = text[2] == Flag(true)};
    }
    if (text[0] != 'r' || text.size() < kShortestRoll) return std::nullopt;

    // The flags are taken from the end because the number may have two digits: in "r112NY" they
    // start at 4, leaving "12" as the number.
    const std::size_t flags = text.size() - 2;
    const std::optional<int> number = ParseWholeNumber(text.substr(2, flags - 2));
    if (!number) return std::nullopt;
    return LocalAction{.kind = Kind::Roll,
                       .seat = seat,
                       .number = *number,
                       .rolled3Six = text[flags] == Flag(true),
                       .switchPlayer = text[flags + 1] == Flag(true)};
}

std::string LocalAction::ToString() const {
    if (kind == Kind::Roll)
        return fmt::format("r{}{}{}{}", seat, number, Flag(rolled3Six), Flag(switchPlayer));
    if (kind == Kind::Move) return fmt::format("p{}{}", seat, Flag(gotRollBonus));
    return {};
}

}  // namespace hangars

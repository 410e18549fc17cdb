/*
 * Writes and reads the strings that carry a match's actions: a letter for the kind, then mostly
 * single digits at fixed positions. KindOf tells the kind from the letter, which the ParseRelay
 * functions do not check themselves. Reports of rolls and moves are read by ParseRelay too and
 * must then come out of ToReport unchanged. The writers check nothing, so seats and numbers have
 * to be 0 to 9.
 */
#include "rules/ActionStrings.h"

#include <algorithm>
#include <charconv>

namespace hangars::rules {
namespace {

constexpr std::size_t kBetPosition = 4;
constexpr std::size_t kMinEndLength = 5;
constexpr std::size_t kStatePairs = 4;
constexpr char kStatesMark = 'd';

char Digit(int value) { return static_cast<char>('0' + value); }
char Flag(bool value) { return value ? 'Y' : 'N'; }
char Letter(ActionKind kind) { return static_cast<char>(kind); }

// -1 beyond the text and for any other character.
int DigitAt(std::string_view text, std::size_t position) {
    if (position >= text.size() || text[position] < '0' || text[position] > '9') return -1;
    return text[position] - '0';
}

std::string WriteStates(const std::vector<SeatState>& states) {
    std::string text;
    for (const SeatState& pair : states) text += {Digit(pair.seat), Digit(static_cast<int>(pair.state))};
    return text;
}

std::vector<SeatState> ReadStates(std::string_view text) {
    std::vector<SeatState> states;
    // A missing or invalid pair is skipped without shifting the others: "0319" gives seat 0 as
    // Losed and drops seat 1, as 9 is no state.
    for (std::size_t pair = 0; pair < kStatePairs; ++pair) {
        const int seat = DigitAt(text, 2 * pair);
        const int state = DigitAt(text, 2 * pair + 1);
        if (seat >= 0 && IsPlayerState(state)) states.push_back({seat, static_cast<E_PlayerState>(state)});
    }
    return states;
}

// A report is a relay without its next seat.
template <class Action>
std::optional<Action> ParseReportOf(std::string_view text) {
    // The added 0 takes the place of the next seat, so "r24N0" is read as "r24N00". The comparison
    // with ToReport then refuses a wrong letter or a bet with leading zeros: "r24N007" would come
    // back as "r24N7". The nextSeat of the result is this 0 and carries no meaning.
    const std::optional<Action> action = Action::ParseRelay(std::string(text) + Digit(0));
    return action && action->ToReport() == text ? action : std::nullopt;
}

}  // namespace

ActionKind KindOf(std::string_view action) {
    for (ActionKind kind :
         {ActionKind::Roll, ActionKind::Move, ActionKind::End, ActionKind::Resign, ActionKind::Resign4X}) {
        if (action.starts_with(Letter(kind))) return kind;
    }
    return ActionKind::None;
}

int SeatOf(std::string_view action) { return DigitAt(action, 1); }

std::string RollActionString::ToReport() const {
    return std::string{Letter(ActionKind::Roll), Digit(seat), Digit(number), Flag(isThirdSix)} +
           std::to_string(bet);
}

std::string RollActionString::ToRelay() const { return ToReport() + Digit(nextSeat); }

std::optional<RollActionString> RollActionString::ParseReport(std::string_view text) {
    return ParseReportOf<RollActionString>(text);
}

std::optional<RollActionString> RollActionString::ParseRelay(std::string_view text) {
    if (text.size() < kBetPosition + 2) return std::nullopt;
    RollActionString roll{.seat = DigitAt(text, 1),
                          .number = DigitAt(text, 2),
                          .isThirdSix = text[3] == Flag(true),
                          .nextSeat = DigitAt(text, text.size() - 1)};
    // The bet has no fixed width, so it runs up to the last character, which is the next seat:
    // "r24N1003" is a bet of 100 and next seat 3. A bet too large for an int leaves the 0 in
    // place.
    std::from_chars(&text[kBetPosition], &text.back(), roll.bet);
    // from_chars accepts a minus sign, so this catches a negative bet as well as missing digits.
    if (std::min({roll.seat, roll.number, roll.bet, roll.nextSeat}) < 0) return std::nullopt;
    return roll;
}

std::string MoveActionString::ToReport() const {
    return {Letter(ActionKind::Move), Digit(seat), Digit(number), Digit(plane), Flag(hasBonusRoll), Digit(0)};
}

std::string MoveActionString::ToRelay() const { return ToReport() + Digit(nextSeat); }

std::optional<MoveActionString> MoveActionString::ParseReport(std::string_view text) {
    return ParseReportOf<MoveActionString>(text);
}

std::optional<MoveActionString> MoveActionString::ParseRelay(std::string_view text) {
    MoveActionString move{.seat = DigitAt(text, 1),
                          .number = DigitAt(text, 2),
                          .plane = DigitAt(text, 3),
                          .nextSeat = DigitAt(text, 6)};
    // A digit at position 6 proves that text[4] exists, so this check has to come before that
    // read.
    if (std::min({move.seat, move.number, move.plane, move.nextSeat}) < 0) return std::nullopt;
    move.hasBonusRoll = text[4] == Flag(true);
    return move;
}

std::string EndActionString::ToReport(int seat, const std::vector<int>& finishingOrder) {
    std::string text{Letter(ActionKind::End), Digit(seat), Digit(static_cast<int>(EndReason::Normal))};
    for (int finisher : finishingOrder) text += Digit(finisher);
    return text;
}

std::string EndActionString::ToRelay() const {
    const std::string text{Letter(ActionKind::End), Digit(seat), Digit(static_cast<int>(reason)),
                           Digit(winner)};
    // With two seats the loser comes second, as in a report.
    return states.empty() ? text + Digit(1 - winner) : text + kStatesMark + WriteStates(states);
}

std::optional<EndActionString> EndActionString::ParseRelay(std::string_view text) {
    if (text.size() < kMinEndLength) return std::nullopt;
    // A character that is no digit reads as -1 and becomes Normal; 4 to 9 become NoMovement.
    const int reason = std::clamp(DigitAt(text, 2), static_cast<int>(EndReason::Normal),
                                  static_cast<int>(EndReason::NoMovement));
    EndActionString end{.seat = DigitAt(text, 1),
                        .reason = static_cast<EndReason>(reason),
                        .winner = std::max(DigitAt(text, 3), 0)};
    // Without the mark the states stay empty, and ToRelay then writes the two-seat form.
    // "x212d03132433" gives winner 2, with seat 2 as Won and the other three as Losed.
    if (const std::size_t mark = text.find(kStatesMark); mark != text.npos) {
        end.states = ReadStates(text.substr(mark + 1));
    }
    return end;
}

std::string ResignActionString::ToReport() const {
    return {Letter(ActionKind::Resign), Digit(seat), Digit(winner)};
}

std::optional<ResignActionString> ResignActionString::ParseRelay(std::string_view text) {
    const ResignActionString resignation{.seat = DigitAt(text, 1), .winner = DigitAt(text, 2)};
    // Only the winner is required; the seat can come back as -1.
    if (resignation.winner < 0) return std::nullopt;
    return resignation;
}

std::string Resign4XActionString::ToReport() const { return {Letter(ActionKind::Resign4X), Digit(seat)}; }

std::string Resign4XActionString::ToRelay() const {
    // The states need no mark because they start at position 3: after "S12", "00112030" says that
    // seat 1 has resigned and the others are still playing.
    return ToReport() + Digit(nextSeat) + WriteStates(states);
}

std::optional<Resign4XActionString> Resign4XActionString::ParseRelay(std::string_view text) {
    Resign4XActionString resignation{.seat = DigitAt(text, 1), .nextSeat = DigitAt(text, 2)};
    if (resignation.seat < 0 || resignation.nextSeat < 0) return std::nullopt;
    // Both digits were found, so the text has at least 3 characters and substr cannot throw.
    resignation.states = ReadStates(text.substr(3));
    return resignation;
}

}  // namespace hangars::rules

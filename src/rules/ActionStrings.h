#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/E_PlayerState.h"

// The five strings that carry the moves of an online match (docs/protocol.md). A client sends the report
// form; the server completes it and sends the relay form to everybody. ParseReport takes nothing but what
// ToReport writes. ParseRelay checks the length and the digits that it reads, but not that they name a seat
// or a plane of the match.
namespace hangars::rules {

// The first character of an action string.
enum class ActionKind : char { None = 0, Roll = 'r', Move = 'p', End = 'x', Resign = 's', Resign4X = 'S' };

ActionKind KindOf(std::string_view action);
// The seat that an action of any kind names first; -1 when there is none.
int SeatOf(std::string_view action);

// An in-order relay carries the client's action id plus this.
inline constexpr int kActionIdLead = 2;
// Far more than any action string needs, even a roll with the largest bet.
inline constexpr std::size_t kLongestAction = 32;

struct SeatState {
    int seat = 0;
    E_PlayerState state = E_PlayerState::Playing;

    bool operator==(const SeatState&) const = default;
};

// "r24N0" is reported, "r24N03" relayed.
struct RollActionString {
    int seat = 0;
    int number = 0;
    bool isThirdSix = false;
    int bet = 0;
    int nextSeat = 0;

    std::string ToReport() const;
    std::string ToRelay() const;
    static std::optional<RollActionString> ParseReport(std::string_view text);
    static std::optional<RollActionString> ParseRelay(std::string_view text);
};

// "p241N0" is reported, "p241N03" relayed.
struct MoveActionString {
    int seat = 0;
    int number = 0;
    int plane = 0;
    bool hasBonusRoll = false;
    int nextSeat = 0;

    std::string ToReport() const;
    std::string ToRelay() const;
    static std::optional<MoveActionString> ParseReport(std::string_view text);
    static std::optional<MoveActionString> ParseRelay(std::string_view text);
};

enum class EndReason { Normal = 1, Disconnected = 2, NoMovement = 3 };

// "x0101" with two seats; "x212d03132433" with four.
struct EndActionString {
    int seat = 0;
    EndReason reason = EndReason::Normal;
    int winner = 0;
    std::vector<SeatState> states;  // Four-player rooms only.

    static std::string ToReport(int seat, const std::vector<int>& finishingOrder);
    std::string ToRelay() const;
    static std::optional<EndActionString> ParseRelay(std::string_view text);
};

// "s01", reported and relayed alike.
struct ResignActionString {
    int seat = 0;
    int winner = 0;

    std::string ToReport() const;
    static std::optional<ResignActionString> ParseRelay(std::string_view text);
};

// "S1" is reported, "S1200112030" relayed.
struct Resign4XActionString {
    int seat = 0;
    int nextSeat = 0;
    std::vector<SeatState> states;

    std::string ToReport() const;
    std::string ToRelay() const;
    static std::optional<Resign4XActionString> ParseRelay(std::string_view text);
};

}  // namespace hangars::rules

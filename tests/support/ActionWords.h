#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/ActionStrings.h"
#include "rules/ServerConstants.h"

// The words of a scripted match, built with the types that the game and the server use, so that a test reads
// as play: RollRelay(0, 3, 1) is "seat 0 rolled a 3, seat 1 plays next". Tests about the text of the strings
// themselves spell them out instead.
namespace hangars {

// A request is a prefix and the code of its reply.
inline std::string Command(std::string_view prefix, std::string_view code) {
    return std::string(prefix) + std::string(code);
}
inline std::string GameCommand(std::string_view code) {
    return Command(rules::ServerConstants::ACT_GAME, code);
}
inline std::string InitCommand(std::string_view code) {
    return Command(rules::ServerConstants::ACT_INIT, code);
}

inline std::string RollReport(int seat, int number, int bet = 0) {
    return rules::RollActionString{.seat = seat, .number = number, .bet = bet}.ToReport();
}
inline std::string RollRelay(int seat, int number, int next, int bet = 0) {
    return rules::RollActionString{.seat = seat, .number = number, .bet = bet, .nextSeat = next}.ToRelay();
}
// A six that the server counts as the third in a row, which passes the turn.
inline std::string ThirdSixRelay(int seat, int next) {
    return rules::RollActionString{.seat = seat, .number = 6, .isThirdSix = true, .nextSeat = next}.ToRelay();
}

inline std::string MoveReport(int seat, int number, int plane, bool earnsRoll = false) {
    return rules::MoveActionString{.seat = seat, .number = number, .plane = plane, .hasBonusRoll = earnsRoll}
        .ToReport();
}
inline std::string MoveRelay(int seat, int number, int plane, int next, bool earnsRoll = false) {
    return rules::MoveActionString{
        .seat = seat, .number = number, .plane = plane, .hasBonusRoll = earnsRoll, .nextSeat = next}
        .ToRelay();
}

// Reported and relayed alike.
inline std::string Resignation(int seat, int winner) {
    return rules::ResignActionString{.seat = seat, .winner = winner}.ToReport();
}
// A four-seat room's resignation as reported; the server adds the next seat and every seat's state.
inline std::string Resign4XReport(int seat) { return rules::Resign4XActionString{.seat = seat}.ToReport(); }

inline std::string EndReport(int seat, const std::vector<int>& finishingOrder) {
    return rules::EndActionString::ToReport(seat, finishingOrder);
}
// The end of a two-seat match, as the server relays it.
inline std::string EndRelay(int seat, rules::EndReason reason, int winner) {
    return rules::EndActionString{.seat = seat, .reason = reason, .winner = winner}.ToRelay();
}

}  // namespace hangars

#pragma once

#include <span>

// The ways in which players get from their main menus to one table, by taps. Each returns as soon as every
// one of them has the match scene up.
namespace hangars {

class Driver;

// `row` is the place of the room group in the list.
void MeetByQuickMatch(Driver& first, Driver& second, int row = 0);
void MeetByInvitation(Driver& inviter, Driver& invitee);
// The first is the host, and they sit in this order.
void MeetInLobby(std::span<Driver* const> four);

}  // namespace hangars

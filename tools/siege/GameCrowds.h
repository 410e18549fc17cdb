#pragma once

#include <string>

namespace hangars::siege {

// Crowds on the game port from many loopback addresses, each beside a player from 127.0.0.1 who logs in
// again and again, and two more from there who play match after match. Each prints what they all got.
struct GameCrowd {
    int port = 0;
    std::string certificatePath;
    int seconds = 15;
    int addresses = 16;
    int perAddress = 32;
};

// TCP connections that never send a byte, or that send half a ClientHello and wait.
void SilentCrowd(const GameCrowd& crowd);
void HalfHelloCrowd(const GameCrowd& crowd);
// Silent connections from the player's own address.
void SilentNeighbours(const GameCrowd& crowd);
// Guests who try to log in as new players, and try again when they are refused.
void GuestCrowd(const GameCrowd& crowd);

}  // namespace hangars::siege

#pragma once

#include <filesystem>

namespace hangars::siege {

// The game port of the server under siege, and the certificate that it shows.
struct GamePort {
    int port = 0;
    std::filesystem::path certificate;
};

// A player from 127.0.0.1 makes a four-player lobby, and a crowd guesses its code: the 9,000 codes of the
// second in which it was made, as one who watched the clock would. The crowd makes rooms of the guessed names
// from one address, and tries to join the names that it hears are taken; or it joins the guessed names from
// `addresses` addresses of its own. Meanwhile two players from 127.0.0.1 play match after match, and another
// logs in again and again. Prints what each got, and how often the lobby was found.
void CreateRoomGuesses(const GamePort& game, int seconds);
void JoinGuesses(const GamePort& game, int seconds, int addresses);

}  // namespace hangars::siege

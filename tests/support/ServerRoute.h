#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/Transport.h"

namespace hangars {

class Driver;

// A game's way to its server, on which a test changes or loses what the server sends, or sends the game's
// next connections to another server. It must outlive the game's launches through it.
class ServerRoute final : public net::Network {
public:
    // Given each message of the server as its payload: false loses it, and a change to it is what the game
    // gets. Without a filter everything passes.
    using Filter = std::function<bool(std::string& payload)>;

    // The game's own link, until Divert.
    explicit ServerRoute(Driver& game);

    // Starts the game, killing it first if it runs, with this route to its server.
    void Launch();
    // From now on the game's connections go there, whatever host and port the game asks for.
    void Divert(net::Network& network, std::string host, int port);

    std::unique_ptr<net::Transport> Connect(const std::string& host, int port) override;

    Filter filter;

private:
    class Transport;

    Driver& game_;
    net::Network* network_;
    std::optional<std::pair<std::string, int>> address_;
};

}  // namespace hangars

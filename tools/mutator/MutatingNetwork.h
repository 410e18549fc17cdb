#pragma once

#include "net/Transport.h"

namespace hangars {

class Mutator;

// A game's way to the server through a mutator: what the server sends is handed to the mutator before the
// game sees it; what the game sends goes through untouched. It borrows both.
class MutatingNetwork final : public net::Network {
public:
    MutatingNetwork(net::Network& network, Mutator& mutator) : network_(network), mutator_(mutator) {}

    std::unique_ptr<net::Transport> Connect(const std::string& host, int port) override;

private:
    net::Network& network_;
    Mutator& mutator_;
};

}  // namespace hangars

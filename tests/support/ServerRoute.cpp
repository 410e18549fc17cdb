/*
 * Puts a transport of its own around each connection the game opens: sends go straight through,
 * while received messages pass the route's filter first. Launch installs the route before it loads
 * the main menu, so the game connects through it from the start.
 */
#include "support/ServerRoute.h"

#include "game/services/GameUtil.h"
#include "net/MemoryNetwork.h"
#include "support/Driver.h"

namespace hangars {

class ServerRoute::Transport final : public net::Transport {
public:
    Transport(std::unique_ptr<net::Transport> inner, const ServerRoute& route)
        : inner_(std::move(inner)), route_(route) {}

    void Send(std::string_view payload) override { inner_->Send(payload); }

    std::optional<net::TransportEvent> Poll() override {
        while (true) {
            std::optional<net::TransportEvent> event = inner_->Poll();
            const bool isMessage = event && event->kind == net::TransportEvent::Kind::Received;
            // The filter is looked up afresh for each message, so one set or cleared in
            // mid-connection applies at once. Losing a message goes round the loop, so this poll
            // still yields the next event, if there is one.
            if (!isMessage || !route_.filter || route_.filter(event->data)) return event;
        }
    }

private:
    std::unique_ptr<net::Transport> inner_;
    const ServerRoute& route_;
};

ServerRoute::ServerRoute(Driver& game) : game_(game), network_(&game.Link()) {}

void ServerRoute::Launch() {
    game_.Launch([this] {
        GameUtil::GetInstance().UseNetwork(*this);
        Scene::Get().Load(GameUtil::SCENE_MAIN_MENU);
    });
}

void ServerRoute::Divert(net::Network& network, std::string host, int port) {
    network_ = &network;
    address_.emplace(std::move(host), port);
}

std::unique_ptr<net::Transport> ServerRoute::Connect(const std::string& host, int port) {
    std::unique_ptr<net::Transport> inner =
        address_ ? network_->Connect(address_->first, address_->second) : network_->Connect(host, port);
    return std::make_unique<Transport>(std::move(inner), *this);
}

}  // namespace hangars

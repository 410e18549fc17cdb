#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/Transport.h"

namespace hangars {

// A server that says what a test tells it to, including what the real one never would. By itself it only
// accepts connections and logins and lets the game into its one room. It must outlive the game.
class ScriptedServer final : public net::Network {
public:
    enum class Door { Open, Refusing, Silent };

    static constexpr const char* kPlayerId = "10000001";
    static constexpr int kUserId = 7;

    Door door = Door::Open;
    std::optional<int> loginError;
    net::Object loginData;
    int connections = 0;

    ScriptedServer();

    std::unique_ptr<net::Transport> Connect(const std::string& host, int port) override;

    void Send(net::MessageType type, const net::Object& body);
    void Push(std::string_view code, net::Object params = {});
    void AdmitToRoom();
    void Drop(std::string reason);

    // Each removes and gives what the game has sent of that kind, oldest first.
    std::vector<net::Object> Take(net::MessageType type);
    std::vector<net::Object> Take(std::string_view command);  // The parameters.

private:
    class Line;

    void Receive(net::Message message);

    std::deque<net::TransportEvent> outgoing_;
    std::vector<net::Message> received_;
};

}  // namespace hangars

#include "LobbyGuesses.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include <asio/ssl/context.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/core.h>

#include "Loopback.h"
#include "Table.h"
#include "net/TlsConnection.h"
#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"

namespace hangars::siege {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using net::MessageType;
namespace keys = net::keys;

// Under the server's message rate, beyond which it would close the connection: a guess by making a room
// takes two messages when it hears that the name is taken.
constexpr auto kBetweenJoinGuesses = 50ms;
constexpr auto kBetweenCreateGuesses = 100ms;
constexpr auto kBetweenLogins = 500ms;
constexpr auto kLoginPatience = 10s;
// The crowd that makes rooms comes from one address, on this many connections.
constexpr int kCreatingConnections = 8;
constexpr int kLobbySize = 4;
const std::string kCreatorAddress = "127.0.3.1";
std::string JoinerAddress(int i) { return fmt::format("127.0.{}.{}", 4 + i / 250, 1 + i % 250); }

net::Object Lobby(const std::string& name) {
    return net::ToObject(net::RoomSettings{.name = name,
                                           .password = server::PasswordSettings().lobby,
                                           .groupId = rules::kFriendGroup,
                                           .maxUsers = kLobbySize,
                                           .minPlayersToStartGame = kLobbySize});
}

// A lobby's name as the game makes it: "FD_", the local day, hour, minute, second and millisecond, and a
// digit from 0 to 8.
std::string LobbyName(std::time_t second, int millisecond, int digit) {
    std::tm local{};
    localtime_r(&second, &local);
    char time[16] = {};
    std::strftime(time, sizeof time, "%d%H%M%S", &local);
    return fmt::format("{}_{}{:03}{}", rules::kFriendGroup, time, millisecond, digit);
}

// What the guessers of a scene share, and what they got.
struct Guesses {
    Guesses(std::string lobby, std::time_t second) : lobby(std::move(lobby)) {
        for (int millisecond = 0; millisecond < 1000; ++millisecond) {
            for (int digit = 0; digit < 9; ++digit)
                candidates.push_back(LobbyName(second, millisecond, digit));
        }
        std::shuffle(candidates.begin(), candidates.end(), std::mt19937(7));
    }

    const std::string& Next() { return candidates[sent++ % candidates.size()]; }

    const std::string lobby;
    std::vector<std::string> candidates;
    bool isByCreating = false;
    Clock::time_point end;
    int loggedIn = 0;
    int sent = 0;
    int made = 0;
    int taken = 0;
    int joinsRefused = 0;
    int found = 0;
    std::map<std::string, int> troubles;
};

// One connection of the crowd: a new guest that guesses, one name at a time, until the scene is over.
class Guesser final : public net::TlsConnection {
public:
    static void Start(asio::io_context& io, asio::ssl::context& tls, int port, const std::string& from,
                      Guesses& guesses) {
        const auto guesser = std::make_shared<Guesser>(io, tls, guesses);
        if (!ConnectFrom(guesser->socket_, from, port)) {
            ++guesses.troubles["cannot connect"];
            return;
        }
        guesser->Handshake();
    }

    Guesser(asio::io_context& io, asio::ssl::context& tls, Guesses& guesses)
        : TlsConnection(Socket(io), tls, net::kMaxReplySize), guesses_(guesses), timer_(io) {}

private:
    void OnOpened() override {
        static int guests = 0;
        Send(MessageType::Login,
             LoginRequest(rules::kGuestName, fmt::format("lobby-guesser-{:020}", ++guests)));
    }

    void OnFrame(std::string_view payload) override {
        const auto message = net::DecodeMessage(payload);
        if (!message) return;
        switch (message->type) {
            case MessageType::Login:
                ++guesses_.loggedIn;
                return Guess();
            case MessageType::LoginError:
                ++guesses_.troubles["login refused: " + message->body.GetString(keys::kText)];
                return Close();
            case MessageType::CreateRoom:
                ++guesses_.made;
                return;
            case MessageType::CreateRoomError:
                // A name that is taken may be the lobby's: one who guesses would try it.
                ++guesses_.taken;
                return Send(MessageType::JoinRoom, JoinRequest(lastGuess_));
            case MessageType::JoinRoom:
                if (message->body.GetString(keys::kName) == guesses_.lobby) ++guesses_.found;
                return;
            case MessageType::JoinRoomError:
                ++guesses_.joinsRefused;
                return;
            default:
                return;
        }
    }

    void OnFailed(std::string reason) override {
        if (Clock::now() < guesses_.end) ++guesses_.troubles["lost: " + reason];
        timer_.cancel();
    }

    void Guess() {
        if (Clock::now() >= guesses_.end) return Close();
        lastGuess_ = guesses_.Next();
        if (guesses_.isByCreating) {
            Send(MessageType::CreateRoom, Lobby(lastGuess_));
        } else {
            Send(MessageType::JoinRoom, JoinRequest(lastGuess_));
        }
        timer_.expires_after(guesses_.isByCreating ? kBetweenCreateGuesses : kBetweenJoinGuesses);
        timer_.async_wait([self = shared_from_this(), this](asio::error_code error) {
            if (!error) Guess();
        });
    }

    static net::Object JoinRequest(const std::string& name) {
        return net::Object()
            .PutString(keys::kName, name)
            .PutString(keys::kPassword, server::PasswordSettings().lobby);
    }

    void Send(MessageType type, const net::Object& body) {
        TlsConnection::Send(net::EncodeMessage(type, body));
    }

    Guesses& guesses_;
    asio::steady_timer timer_;
    std::string lastGuess_;
};

// A player from 127.0.0.1 on a connection of its own, which does one thing and reports when it is done.
class Visitor final : public net::TlsConnection {
public:
    // Called with the reply to the login and then with every message after it.
    using OnMessage = std::function<void(Visitor&, const net::Message&)>;

    Visitor(asio::io_context& io, asio::ssl::context& tls, OnMessage onMessage)
        : TlsConnection(Socket(io), tls, net::kMaxReplySize), onMessage_(std::move(onMessage)) {}

    bool Open(int port, net::Object login) {
        login_ = std::move(login);
        if (!ConnectFrom(socket_, kPlayerAddress, port)) return false;
        Handshake();
        return true;
    }

    void Send(MessageType type, const net::Object& body) {
        TlsConnection::Send(net::EncodeMessage(type, body));
    }

    std::optional<std::string> failure;

private:
    void OnOpened() override { Send(MessageType::Login, login_); }
    void OnFrame(std::string_view payload) override {
        if (const auto message = net::DecodeMessage(payload)) onMessage_(*this, *message);
    }
    void OnFailed(std::string reason) override { failure = std::move(reason); }

    OnMessage onMessage_;
    net::Object login_;
};

// The player who logs in again and again, each time on a new connection, with the account that its first
// login made.
class Returner {
public:
    Returner(asio::io_context& io, asio::ssl::context& tls, int port) : io_(io), tls_(tls), port_(port) {}

    void Start(Clock::time_point end) {
        end_ = end;
        Next();
    }

    int Tried() const { return tried_; }
    int LoggedIn() const { return loggedIn_; }
    const std::map<std::string, int>& Troubles() const { return troubles_; }

private:
    void Next() {
        if (Clock::now() >= end_) return;
        ++tried_;
        const auto answered = std::make_shared<bool>(false);
        auto visitor =
            std::make_shared<Visitor>(io_, tls_, [this, answered](Visitor& self, const net::Message& m) {
                if (std::exchange(*answered, true)) return;
                if (m.type == MessageType::Login) {
                    ++loggedIn_;
                    if (id_.empty()) id_ = net::ReadUser(m.body.GetObject(keys::kUser)).name;
                } else {
                    ++troubles_["refused: " + m.body.GetString(keys::kText)];
                }
                self.Close();
            });
        if (!visitor->Open(port_, LoginRequest(id_.empty() ? rules::kGuestName : id_, kToken))) {
            ++troubles_["cannot connect"];
            *answered = true;
        }
        auto patience = std::make_shared<asio::steady_timer>(io_, kLoginPatience);
        patience->async_wait([this, visitor, answered, patience](asio::error_code) {
            if (std::exchange(*answered, true)) return;
            ++troubles_[visitor->failure ? "lost: " + *visitor->failure : "no answer in 10 s"];
            visitor->Close();
        });
        auto pause = std::make_shared<asio::steady_timer>(io_, kBetweenLogins);
        pause->async_wait([this, pause](asio::error_code) { Next(); });
    }

    static constexpr const char* kToken = "the-returning-players-installation";

    asio::io_context& io_;
    asio::ssl::context& tls_;
    int port_;
    Clock::time_point end_;
    std::string id_;
    int tried_ = 0;
    int loggedIn_ = 0;
    std::map<std::string, int> troubles_;
};

struct MadeLobby {
    std::string name;
    std::time_t second = 0;
};

// Has the host make the lobby, as the game names it, and waits until it is made.
void MakeLobby(bench::Hall& hall, std::shared_ptr<Visitor>& host, MadeLobby& made) {
    host = std::make_shared<Visitor>(hall.io, hall.tls, [&made](Visitor& self, const net::Message& message) {
        if (message.type == MessageType::Login) {
            const auto now = std::chrono::system_clock::now();
            made.second = std::chrono::system_clock::to_time_t(now);
            const auto millisecond =
                std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
            self.Send(MessageType::CreateRoom, Lobby(LobbyName(made.second, static_cast<int>(millisecond),
                                                               static_cast<int>(made.second % 9))));
        } else if (message.type == MessageType::CreateRoom) {
            made.name = message.body.GetString(keys::kName);
        } else if (message.type == MessageType::LoginError || message.type == MessageType::CreateRoomError) {
            self.failure = "refused: " + message.body.GetString(keys::kText);
        }
    });
    if (!host->Open(hall.port, LoginRequest(rules::kGuestName, "the-lobby-hosts-installation"))) {
        throw std::runtime_error("the lobby's host cannot connect");
    }
    for (const auto deadline = Clock::now() + kLoginPatience; made.name.empty() && Clock::now() < deadline;) {
        hall.io.run_for(50ms);
        if (host->failure) throw std::runtime_error("the lobby's host failed: " + *host->failure);
    }
    if (made.name.empty()) throw std::runtime_error("the lobby's host made no lobby");
}

void Print(const std::map<std::string, int>& troubles) {
    for (const auto& [why, count] : troubles) fmt::print("    {} x {}\n", count, why);
}

void Run(const GamePort& game, int seconds, bool isByCreating, int addresses, const std::string& title) {
    static int tablesSeated = 1000;
    bench::Hall hall{.port = game.port, .pace = 100ms, .tls = net::TlsConnection::MakeContext()};
    hall.tls.set_verify_mode(asio::ssl::verify_peer);
    hall.tls.load_verify_file(game.certificate.string());
    std::vector<std::string> failures;
    const auto run = [&](auto duration) {
        try {
            hall.io.run_for(duration);
        } catch (const std::exception& error) {
            failures.emplace_back(error.what());
        }
    };

    std::shared_ptr<Visitor> host;
    MadeLobby made;
    MakeLobby(hall, host, made);
    const std::string& lobby = made.name;
    Guesses guesses(lobby, made.second);
    guesses.isByCreating = isByCreating;
    guesses.end = Clock::now() + std::chrono::seconds(seconds);

    // The crowd has a thread of its own, so that the players are not slowed by this program.
    asio::io_context crowdIo{1};
    asio::ssl::context crowdTls{asio::ssl::context::tls_client};
    for (int i = 0; i < addresses; ++i) {
        const std::string from = isByCreating ? kCreatorAddress : JoinerAddress(i);
        const int connections = isByCreating ? kCreatingConnections : 1;
        for (int c = 0; c < connections; ++c) Guesser::Start(crowdIo, crowdTls, game.port, from, guesses);
    }
    std::thread crowdThread([&] {
        while (Clock::now() < guesses.end + 1s) crowdIo.run_for(100ms);
    });

    std::optional<bench::Table> table;
    try {
        table.emplace(hall, tablesSeated++);
    } catch (const std::exception& error) {
        failures.emplace_back(error.what());
    }
    Returner returner(hall.io, hall.tls, game.port);
    returner.Start(guesses.end);
    while (Clock::now() < guesses.end) run(100ms);
    run(kLoginPatience);
    crowdThread.join();

    fmt::print("{}\n", title);
    fmt::print("  crowd: {} guests logged in, {} guesses at the lobby's code", guesses.loggedIn,
               guesses.sent);
    if (isByCreating) {
        fmt::print(": {} rooms made, {} names said to be taken, {} of their joins found no room\n",
                   guesses.made, guesses.taken, guesses.joinsRefused);
    } else {
        fmt::print(": {} found no room\n", guesses.joinsRefused);
    }
    Print(guesses.troubles);
    fmt::print("  the lobby {} of 127.0.0.1 was found {} times\n", lobby, guesses.found);
    fmt::print("  a player from {}: {} of {} logins answered ({:.1f}%)\n", kPlayerAddress,
               returner.LoggedIn(), returner.Tried(),
               100.0 * returner.LoggedIn() / std::max(returner.Tried(), 1));
    Print(returner.Troubles());
    if (table) {
        fmt::print("  two players from {}: {} matches settled, {} actions relayed, {} failures\n",
                   kPlayerAddress, hall.matchesSettled, table->ActionsPlayed(), failures.size());
    }
    for (const std::string& failure : failures) fmt::print("    {}\n", failure);
    std::fflush(stdout);
}

}  // namespace

void CreateRoomGuesses(const GamePort& game, int seconds) {
    Run(game, seconds, /*isByCreating=*/true, 1,
        fmt::format("game port, create-room guesses at a new lobby's code from one address, {} connections:",
                    kCreatingConnections));
}

void JoinGuesses(const GamePort& game, int seconds, int addresses) {
    Run(game, seconds, /*isByCreating=*/false, addresses,
        fmt::format("game port, join guesses at a new lobby's code from {} addresses:", addresses));
}

}  // namespace hangars::siege

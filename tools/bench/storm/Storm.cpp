// Players who all come back to a server at once: storm-players PORT CERTIFICATE PLAYERS [bare]. For the
// server, each first logs in once as a new guest; the storm prints "ready" when they have, and "go" on its
// input sends them all back at once, each to log in with its account (to the bare relay, only to shake
// hands). Each hangs up once it is in, so that the server's files suffice for the storm beside a crowd.
// "arrived SECONDS" tells when the last was in. It gives up, and fails, when a player is refused or lost, or
// after five minutes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <sys/resource.h>

#include "net/Message.h"
#include "net/TlsConnection.h"
#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"

namespace hangars::bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace keys = net::keys;

// Each keeps a share of the players, so that their side of the handshakes does not slow the storm down.
constexpr std::size_t kThreads = 4;
constexpr std::size_t kRegisteringAtOnce = 200;
constexpr int kNiceness = 10;
constexpr auto kLongestRun = std::chrono::minutes(5);

struct Account {
    std::string token;
    std::string id;  // Empty until the first login.
};

// What all the threads of one arrival share.
struct Arrival {
    explicit Arrival(int players) : remaining(players) {}

    void Fail(const std::string& why) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        fmt::print(stderr, "a player of the storm {} after {:.1f} s, with {} still on their way\n", why,
                   seconds, remaining.load());
        std::_Exit(EXIT_FAILURE);
    }

    Clock::time_point start = Clock::now();
    std::atomic<int> remaining;
    std::atomic<double> seconds = 0;
};

class Player final : public net::TlsConnection {
public:
    Player(asio::io_context& io, asio::ssl::context& tls, Account& account, Arrival& arrival, bool isBare,
           const std::function<void()>& onArrived)
        : TlsConnection(Socket(io), tls, net::kMaxReplySize),
          account_(account),
          arrival_(arrival),
          isBare_(isBare),
          onArrived_(onArrived) {}

    void Connect(int port) {
        LimitOpening(net::Heartbeat::kConnectTimeout);
        const asio::ip::tcp::endpoint server{asio::ip::address_v4::loopback(),
                                             static_cast<asio::ip::port_type>(port)};
        socket_.async_connect(server, [this, self = shared_from_this()](const asio::error_code& error) {
            if (error) return Fail(error.message());
            Handshake();
        });
    }

private:
    void OnOpened() override {
        if (isBare_) return Arrive();
        const std::string& name = account_.id.empty() ? std::string(rules::kGuestName) : account_.id;
        Send(net::EncodeMessage(
            net::MessageType::Login,
            net::Object()
                .PutString(keys::kName, name)
                .PutString(keys::kZone, rules::kZoneName)
                .PutString(keys::kToken, account_.token)
                .PutObject(keys::kParams, net::Object().PutString("pw", server::LoginSettings().sentinel))));
    }

    void OnFrame(std::string_view payload) override {
        const auto message = net::DecodeMessage(payload);
        if (!message) return;
        if (message->type == net::MessageType::LoginError)
            arrival_.Fail("was refused: " + message->body.GetString(keys::kText));
        if (message->type != net::MessageType::Login) return;
        account_.id = message->body.GetObject(keys::kUser).GetString(keys::kName);
        Arrive();
    }

    void OnFailed(std::string reason) override { arrival_.Fail("was lost: " + reason); }

    void Arrive() {
        Close();
        if (arrival_.remaining.fetch_sub(1) == 1)
            arrival_.seconds = std::chrono::duration<double>(Clock::now() - arrival_.start).count();
        onArrived_();
    }

    Account& account_;
    Arrival& arrival_;
    bool isBare_;
    const std::function<void()>& onArrived_;
};

// Returns when every player is in and has hung up. No more than `atOnce` are on their way at a time.
double Arrive(std::vector<Account>& accounts, std::size_t atOnce, asio::ssl::context& tls, int port,
              bool isBare) {
    Arrival arrival(static_cast<int>(accounts.size()));
    std::vector<std::thread> threads;
    for (std::size_t share = 0; share < kThreads; ++share) {
        threads.emplace_back([&, share] {
            asio::io_context io(1);
            std::size_t next = share;
            const std::function<void()> sendNext = [&] {
                if (next >= accounts.size()) return;
                std::make_shared<Player>(io, tls, accounts[next], arrival, isBare, sendNext)->Connect(port);
                next += kThreads;
            };
            for (std::size_t sent = 0; sent < (atOnce + kThreads - 1) / kThreads; ++sent) sendNext();
            io.run();
        });
    }
    for (std::thread& thread : threads) thread.join();
    return arrival.seconds;
}

int Main(int argc, char** argv) {
    if (argc < 4) return EXIT_FAILURE;
    const int port = std::stoi(argv[1]);
    const bool isBare = argc > 4 && std::string_view(argv[4]) == "bare";
    std::vector<Account> accounts(std::stoi(argv[3]));
    for (std::size_t i = 0; i < accounts.size(); ++i) accounts[i].token = fmt::format("{:026}-storm", i);

    // Players come from machines of their own, so theirs is the work that gives way when the cores are busy.
    setpriority(PRIO_PROCESS, 0, kNiceness);

    asio::ssl::context tls = net::TlsConnection::MakeContext();
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.load_verify_file(argv[2]);
    SSL_CTX_set1_groups_list(tls.native_handle(), "X25519");

    std::thread([] {
        std::this_thread::sleep_for(kLongestRun);
        fmt::print(stderr, "the storm took too long\n");
        std::_Exit(EXIT_FAILURE);
    }).detach();

    // The server gives a new connection a few seconds to log in, and makes a new account in one write to
    // the disk, so the accounts are made a few at a time.
    if (!isBare) Arrive(accounts, kRegisteringAtOnce, tls, port, isBare);
    fmt::print("ready\n");
    std::fflush(stdout);
    for (std::string line; line != "go";) {
        if (!std::getline(std::cin, line)) return EXIT_FAILURE;
    }
    fmt::print("arrived {}\n", Arrive(accounts, accounts.size(), tls, port, isBare));
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hangars::bench

int main(int argc, char** argv) { return hangars::bench::Main(argc, argv); }

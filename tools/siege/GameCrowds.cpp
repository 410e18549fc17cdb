#include "GameCrowds.h"

#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <asio/ssl/context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>
#include <openssl/ssl.h>

#include "Loopback.h"
#include "Table.h"
#include "net/TlsConnection.h"
#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"

namespace hangars::siege {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace keys = net::keys;

// A crowd comes back this long after the server ends one of its connections, or refuses a guest.
constexpr auto kComeBackAfter = 1s;
constexpr auto kBetweenVisits = 500ms;
// As long as a game waits to be let in.
constexpr std::int64_t kLoginPatience = 10'000;
constexpr double kLeastShareLoggedIn = 0.95;
// The players who play matches log in as the same accounts in every scene.
constexpr int kTableNumber = 0;

std::string CrowdAddress(int i) { return fmt::format("127.0.3.{}", i + 1); }

// The first half of what a game sends to open a connection, after which it waits for the rest.
std::string HalfAClientHello() {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                    SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), SSL_free);
    SSL_set_bio(ssl.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_connect_state(ssl.get());
    SSL_do_handshake(ssl.get());
    BIO* sent = SSL_get_wbio(ssl.get());
    std::string hello(BIO_ctrl_pending(sent), '\0');
    BIO_read(sent, hello.data(), static_cast<int>(hello.size()));
    return hello.substr(0, hello.size() / 2);
}

struct Counts {
    int opened = 0;
    int ended = 0;
    int loggedIn = 0;
    std::map<std::string, int> refusals;
};

// What one scene's crowd shares, on a thread of its own: where it goes, until when, and what it got.
struct Stage {
    explicit Stage(const GameCrowd& options)
        : port(options.port), end(Clock::now() + std::chrono::seconds(options.seconds)) {}

    bool IsOver() const { return Clock::now() >= end; }

    template <class F>
    void Later(F f) {
        auto pause = std::make_shared<asio::steady_timer>(io, kComeBackAfter);
        pause->async_wait([pause, f = std::move(f)](asio::error_code) { f(); });
    }

    asio::io_context io{1};
    asio::ssl::context tls{asio::ssl::context::tls_client};
    int port;
    Clock::time_point end;
    std::string halfHello = HalfAClientHello();
    int guestsSent = 0;
    Counts counts;
};

// A TCP connection that sends nothing, or half a ClientHello, and comes back when the server ends it.
class RawStranger final : public std::enable_shared_from_this<RawStranger> {
public:
    static void Start(Stage& stage, const std::string& from, bool sendsHalfHello) {
        const auto stranger = std::make_shared<RawStranger>(stage, from, sendsHalfHello);
        if (!ConnectFrom(stranger->socket_, from, stage.port)) {
            ++stage.counts.refusals["cannot connect"];
            return stranger->Again();
        }
        ++stage.counts.opened;
        if (!sendsHalfHello) return stranger->WaitForTheEnd();
        asio::async_write(stranger->socket_, asio::buffer(stage.halfHello),
                          [stranger](asio::error_code, std::size_t) { stranger->WaitForTheEnd(); });
    }

    RawStranger(Stage& stage, std::string from, bool sendsHalfHello)
        : stage_(stage), from_(std::move(from)), sendsHalfHello_(sendsHalfHello), socket_(stage.io) {}

private:
    void WaitForTheEnd() {
        socket_.async_read_some(asio::buffer(byte_),
                                [self = shared_from_this()](asio::error_code error, std::size_t) {
                                    if (!error) return self->WaitForTheEnd();
                                    ++self->stage_.counts.ended;
                                    self->Again();
                                });
    }

    void Again() {
        if (stage_.IsOver()) return;
        stage_.Later([&stage = stage_, from = from_, half = sendsHalfHello_] { Start(stage, from, half); });
    }

    Stage& stage_;
    std::string from_;
    bool sendsHalfHello_;
    asio::ip::tcp::socket socket_;
    std::array<char, 1> byte_{};
};

// A new guest who stays once it is in, and otherwise tries again, as another new guest.
class Guest final : public net::TlsConnection {
public:
    static void Start(Stage& stage, const std::string& from) {
        const auto guest = std::make_shared<Guest>(stage, from);
        if (!ConnectFrom(guest->socket_, from, stage.port)) {
            ++stage.counts.refusals["cannot connect"];
            return guest->Again();
        }
        guest->LimitOpening(kLoginPatience);
        guest->Handshake();
    }

    Guest(Stage& stage, std::string from)
        : TlsConnection(Socket(stage.io), stage.tls, net::kMaxReplySize),
          stage_(stage),
          from_(std::move(from)) {}

private:
    void OnOpened() override {
        ++stage_.counts.opened;
        Send(net::EncodeMessage(
            net::MessageType::Login,
            LoginRequest(std::string(rules::kGuestName), fmt::format("crowd-{:026}", stage_.guestsSent++))));
    }

    void OnFrame(std::string_view payload) override {
        const auto message = net::DecodeMessage(payload);
        if (!message) return;
        if (message->type == net::MessageType::Login) ++stage_.counts.loggedIn;
        if (message->type != net::MessageType::LoginError) return;
        ++stage_.counts.refusals["login refused: " + message->body.GetString(keys::kText)];
        Close();
        Again();
    }

    void OnFailed(std::string reason) override {
        ++stage_.counts.refusals["lost (" + reason + ")"];
        Again();
    }

    void Again() {
        if (stage_.IsOver()) return;
        stage_.Later([&stage = stage_, from = from_] { Start(stage, from); });
    }

    Stage& stage_;
    std::string from_;
};

// A player who logs in, hangs up and comes back, again and again, as its own account.
class Visitor final : public net::TlsConnection {
public:
    struct Visits {
        asio::io_context& io;
        asio::ssl::context& tls;
        int port;
        Clock::time_point end;
        std::string id = std::string(rules::kGuestName);
        bool isVisiting = false;
        int tries = 0;
        int loggedIn = 0;
        std::map<std::string, int> failures;
    };

    static void Visit(Visits& visits) {
        if (Clock::now() >= visits.end) return;
        visits.isVisiting = true;
        const auto visitor = std::make_shared<Visitor>(visits);
        if (!ConnectFrom(visitor->socket_, kPlayerAddress, visits.port))
            return visitor->Done("cannot connect");
        visitor->LimitOpening(kLoginPatience);
        visitor->Handshake();
        visitor->patience_.expires_after(std::chrono::milliseconds(kLoginPatience));
        visitor->patience_.async_wait([visitor](asio::error_code error) {
            if (!error) visitor->Done("no answer in time");
        });
    }

    explicit Visitor(Visits& visits)
        : TlsConnection(Socket(visits.io), visits.tls, net::kMaxReplySize),
          visits_(visits),
          patience_(visits.io) {}

private:
    void OnOpened() override {
        Send(net::EncodeMessage(net::MessageType::Login,
                                LoginRequest(visits_.id, "visitor-000000000000000000")));
    }

    void OnFrame(std::string_view payload) override {
        const auto message = net::DecodeMessage(payload);
        if (!message) return;
        if (message->type == net::MessageType::Login) {
            ++visits_.loggedIn;
            visits_.id = message->body.GetObject(keys::kUser).GetString(keys::kName);
            Done({});
        }
        if (message->type == net::MessageType::LoginError)
            Done("refused: " + message->body.GetString(keys::kText));
    }

    void OnFailed(std::string reason) override { Done("lost (" + reason + ")"); }

    // An empty reason for a login.
    void Done(const std::string& failure) {
        if (isDone_) return;
        isDone_ = true;
        visits_.isVisiting = false;
        ++visits_.tries;
        if (!failure.empty()) ++visits_.failures[failure];
        patience_.cancel();
        Close();
        auto pause = std::make_shared<asio::steady_timer>(visits_.io, kBetweenVisits);
        pause->async_wait([pause, &visits = visits_](asio::error_code) { Visit(visits); });
    }

    Visits& visits_;
    asio::steady_timer patience_;
    bool isDone_ = false;
};

void Print(const std::map<std::string, int>& counts) {
    for (const auto& [why, count] : counts) fmt::print("    {} x {}\n", count, why);
}

// The crowd gathers for a second, and then the players come.
void Play(const GameCrowd& options, const std::string& title, const std::function<void(Stage&)>& gather) {
    Stage stage(options);
    asio::post(stage.io, [&] { gather(stage); });
    std::thread crowdThread([&] {
        while (!stage.IsOver()) stage.io.run_for(100ms);
    });
    std::this_thread::sleep_for(1s);

    bench::Hall hall{.port = options.port, .pace = 100ms, .tls = net::TlsConnection::MakeContext()};
    hall.tls.set_verify_mode(asio::ssl::verify_peer);
    hall.tls.load_verify_file(options.certificatePath);
    SSL_CTX_set1_groups_list(hall.tls.native_handle(), "X25519");
    std::vector<std::string> failures;
    const auto run = [&](auto&& what) {
        try {
            what();
        } catch (const std::exception& error) {
            failures.emplace_back(error.what());
        }
    };
    std::optional<bench::Table> table;
    run([&] { table.emplace(hall, kTableNumber); });
    Visitor::Visits visits{.io = hall.io, .tls = hall.tls, .port = options.port, .end = stage.end};
    Visitor::Visit(visits);
    while (!stage.IsOver()) run([&] { hall.io.run_for(100ms); });
    // The last visit counts once it has its answer, which comes within the patience.
    while (visits.isVisiting) run([&] { hall.io.run_for(100ms); });
    crowdThread.join();

    fmt::print("{}\n", title);
    const Counts& crowd = stage.counts;
    fmt::print("  crowd: {} connections opened, {} ended by the server", crowd.opened, crowd.ended);
    if (crowd.loggedIn > 0) fmt::print(", {} logged in", crowd.loggedIn);
    fmt::print("\n");
    Print(crowd.refusals);
    const double share = visits.tries > 0 ? static_cast<double>(visits.loggedIn) / visits.tries : 0;
    fmt::print("  a player from {}: logged in {} times of {} ({:.1f}%)\n", kPlayerAddress, visits.loggedIn,
               visits.tries, 100 * share);
    Print(visits.failures);
    const int actions = table ? table->ActionsPlayed() : 0;
    fmt::print("  two players from {}: {} matches settled, {} actions relayed, {} failures\n", kPlayerAddress,
               hall.matchesSettled, actions, failures.size());
    for (const std::string& failure : failures) fmt::print("    {}\n", failure);
    const bool held = share >= kLeastShareLoggedIn && actions > 0 && failures.empty();
    fmt::print("  {}\n", held ? "held: the players logged in and played" : "FAILED: the crowd kept them out");
    std::fflush(stdout);
}

void RawCrowd(const GameCrowd& options, bool sendsHalfHello) {
    Play(options,
         fmt::format("game port, {} addresses x {} {}:", options.addresses, options.perAddress,
                     sendsHalfHello ? "connections that send half a ClientHello" : "silent TCP connections"),
         [&](Stage& stage) {
             for (int a = 0; a < options.addresses; ++a) {
                 for (int i = 0; i < options.perAddress; ++i)
                     RawStranger::Start(stage, CrowdAddress(a), sendsHalfHello);
             }
         });
}

}  // namespace

void SilentCrowd(const GameCrowd& crowd) { RawCrowd(crowd, /*sendsHalfHello=*/false); }

void HalfHelloCrowd(const GameCrowd& crowd) { RawCrowd(crowd, /*sendsHalfHello=*/true); }

void SilentNeighbours(const GameCrowd& crowd) {
    Play(crowd,
         fmt::format("game port, {} silent TCP connections from the player's own address:", crowd.perAddress),
         [&](Stage& stage) {
             for (int i = 0; i < crowd.perAddress; ++i) RawStranger::Start(stage, kPlayerAddress, false);
         });
}

void GuestCrowd(const GameCrowd& crowd) {
    Play(crowd,
         fmt::format("game port, {} addresses x {} new guests, again when refused:", crowd.addresses,
                     crowd.perAddress),
         [&](Stage& stage) {
             for (int a = 0; a < crowd.addresses; ++a) {
                 for (int i = 0; i < crowd.perAddress; ++i) Guest::Start(stage, CrowdAddress(a));
             }
         });
}

}  // namespace hangars::siege

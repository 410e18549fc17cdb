// Crowds the real server on loopback as a hostile network would, while a player from another address plays
// and a web client asks for the rankings, and prints what each got. Every crowd is bounded in size and in
// time, and the program ends by itself.
#include <array>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <asio/read.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Books.h"
#include "GameCrowds.h"
#include "LobbyGuesses.h"
#include "Loopback.h"
#include "Samples.h"
#include "Table.h"
#include "net/TlsConnection.h"
#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"
#include "support/TempFolder.h"

namespace hangars::siege {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
namespace keys = net::keys;

// The crowd comes back this long after the server ends one of its connections.
constexpr auto kReconnectPause = 1s;
constexpr auto kTrickleInterval = 1s;
// How long the web client waits for each answer, as a game would.
constexpr auto kWebPatience = 10s;
constexpr auto kBetweenWebRequests = 50ms;
constexpr const char* kRankings = "/pelmora/get_rank_list.php?s=0&t=co";

struct Options {
    int seconds = 15;
    int idle = 2000;
    int guests = 1100;
    int slowAddresses = 8;
    int slowPerAddress = 40;
    int crowdAddresses = 100;
    int crowdPerAddress = 10;
    int guessingAddresses = 200;
    GameCrowd silent;
    GameCrowd signups{.seconds = 75, .addresses = 40, .perAddress = 64};
};

// The player, the web client and each crowd come from loopback addresses of their own.
const std::string kIdleAddress = "127.0.0.2";
const std::string kGuestAddress = "127.0.0.3";
std::string SlowAddress(int i) { return fmt::format("127.0.1.{}", i + 1); }
std::string CrowdAddress(int i) { return fmt::format("127.0.2.{}", i + 1); }

struct Tally {
    int opened = 0;
    int ended = 0;
    int open = 0;
    int mostOpen = 0;
    int loggedIn = 0;
    std::map<std::string, int> refusals;

    void Open() {
        ++opened;
        mostOpen = std::max(mostOpen, ++open);
    }
    void End() {
        --open;
        ++ended;
    }
};

// Where one crowd comes from and goes to, until when.
struct Crowd {
    asio::io_context& io;
    asio::ssl::context& tls;
    std::string from;
    int port = 0;
    Clock::time_point end;
    Tally tally;

    bool IsOver() const { return Clock::now() >= end; }

    template <class F>
    void Later(F f) {
        auto pause = std::make_shared<asio::steady_timer>(io, kReconnectPause);
        pause->async_wait([pause, f = std::move(f)](asio::error_code) { f(); });
    }
};

// A TLS connection to the game port that never logs in, or that logs in once as a new guest. It comes back
// after the server ends it, unless its login has been answered.
class GameStranger final : public net::TlsConnection {
public:
    static void Start(Crowd& crowd, std::optional<int> guest) {
        const auto stranger = std::make_shared<GameStranger>(crowd, guest);
        if (!ConnectFrom(stranger->socket_, crowd.from, crowd.port)) {
            ++crowd.tally.refusals["cannot connect"];
            return stranger->Again();
        }
        stranger->Handshake();
    }

    GameStranger(Crowd& crowd, std::optional<int> guest)
        : TlsConnection(Socket(crowd.io), crowd.tls, net::kMaxReplySize), crowd_(crowd), guest_(guest) {}

private:
    void OnOpened() override {
        isOpen_ = true;
        crowd_.tally.Open();
        if (!guest_) return;
        Send(net::EncodeMessage(net::MessageType::Login, LoginRequest(std::string(rules::kGuestName),
                                                                      fmt::format("crowd-{:026}", *guest_))));
    }

    void OnFrame(std::string_view payload) override {
        const auto message = net::DecodeMessage(payload);
        if (!message) return;
        if (message->type == net::MessageType::Login) {
            ++crowd_.tally.loggedIn;
            isAnswered_ = true;
        }
        if (message->type == net::MessageType::LoginError) {
            ++crowd_.tally.refusals["login refused: " + message->body.GetString(keys::kText)];
            isAnswered_ = true;
        }
    }

    void OnFailed(std::string reason) override {
        if (!isOpen_) {
            ++crowd_.tally.refusals["closed before the handshake (" + reason + ")"];
        } else {
            crowd_.tally.End();
        }
        Again();
    }

    // A guest tries until its login has been answered.
    void Again() {
        if (isAnswered_ || crowd_.IsOver()) return;
        Crowd& crowd = crowd_;
        crowd.Later([&crowd, guest = guest_] { Start(crowd, guest); });
    }

    Crowd& crowd_;
    std::optional<int> guest_;
    bool isOpen_ = false;
    bool isAnswered_ = false;
};

// A connection to the web port that says nothing at all, or that sends the head of a request one byte a
// second. Either comes back after the server ends it.
class WebStranger final : public std::enable_shared_from_this<WebStranger> {
public:
    static void Start(Crowd& crowd, bool trickles) {
        const auto stranger = std::make_shared<WebStranger>(crowd, trickles);
        if (!ConnectFrom(stranger->stream_.next_layer(), crowd.from, crowd.port)) {
            ++crowd.tally.refusals["cannot connect"];
            return stranger->Again();
        }
        crowd.tally.Open();
        if (!trickles) return stranger->WaitForTheEnd();
        stranger->stream_.async_handshake(asio::ssl::stream_base::client, [stranger](asio::error_code error) {
            if (error) return stranger->Ended();
            stranger->Trickle();
        });
    }

    WebStranger(Crowd& crowd, bool trickles)
        : crowd_(crowd), trickles_(trickles), stream_(crowd.io, crowd.tls), timer_(crowd.io) {}

private:
    static constexpr std::string_view kHead = "GET /pelmora/get_rank_list.php?s=0&t=co HTTP/1.1\r\nX-Pad: a";

    void WaitForTheEnd() {
        stream_.next_layer().async_read_some(
            asio::buffer(byte_),
            [self = shared_from_this()](asio::error_code, std::size_t) { self->Ended(); });
    }

    // The head never ends: its last line grows by a byte at a time.
    void Trickle() {
        byte_[0] = sent_ < kHead.size() ? kHead[sent_] : 'a';
        ++sent_;
        asio::async_write(stream_, asio::buffer(byte_),
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              if (error) return self->Ended();
                              self->timer_.expires_after(kTrickleInterval);
                              self->timer_.async_wait([self](asio::error_code) { self->Trickle(); });
                          });
    }

    void Ended() {
        crowd_.tally.End();
        Again();
    }

    void Again() {
        if (crowd_.IsOver()) return;
        Crowd& crowd = crowd_;
        crowd.Later([&crowd, trickles = trickles_] { Start(crowd, trickles); });
    }

    Crowd& crowd_;
    bool trickles_;
    asio::ssl::stream<tcp::socket> stream_;
    asio::steady_timer timer_;
    std::array<char, 1> byte_{};
    std::size_t sent_ = 0;
};

// Asks the web port for the rankings, one request after another, and counts the answers.
class WebClient final : public std::enable_shared_from_this<WebClient> {
public:
    WebClient(asio::io_context& io, asio::ssl::context& tls, int port, Clock::time_point end)
        : io_(io), tls_(tls), port_(port), end_(end) {}

    void Ask() {
        if (Clock::now() >= end_) return;
        ++asked_;
        auto stream = std::make_shared<asio::ssl::stream<tcp::socket>>(io_, tls_);
        auto deadline = std::make_shared<asio::steady_timer>(io_, kWebPatience);
        auto reply = std::make_shared<std::string>();
        const Stopwatch started;
        const auto done = [self = shared_from_this(), stream, deadline, reply, started](bool isAnswered) {
            if (!deadline->cancel() && !isAnswered) return;  // The deadline has already counted it.
            if (isAnswered && reply->starts_with("HTTP/1.1 200")) {
                ++self->answered_;
                self->milliseconds_.Add(started.Milliseconds());
            }
            stream->lowest_layer().close();
            self->AskLater();
        };
        deadline->async_wait([self = shared_from_this(), stream](asio::error_code error) {
            if (error) return;
            stream->lowest_layer().close();
            self->AskLater();
        });
        if (!ConnectFrom(stream->next_layer(), kPlayerAddress, port_)) return done(false);
        stream->async_handshake(asio::ssl::stream_base::client, [=, this](asio::error_code error) {
            if (error) return done(false);
            request_ =
                fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", kRankings);
            asio::async_write(*stream, asio::buffer(request_), [=](asio::error_code error, std::size_t) {
                if (error) return done(false);
                asio::async_read(*stream, asio::dynamic_buffer(*reply),
                                 [=](asio::error_code, std::size_t) { done(!reply->empty()); });
            });
        });
    }

    int Asked() const { return asked_; }
    int Answered() const { return answered_; }
    const bench::Samples& Milliseconds() const { return milliseconds_; }

private:
    using Stopwatch = bench::Stopwatch;

    void AskLater() {
        auto pause = std::make_shared<asio::steady_timer>(io_, kBetweenWebRequests);
        pause->async_wait([self = shared_from_this(), pause](asio::error_code) { self->Ask(); });
    }

    asio::io_context& io_;
    asio::ssl::context& tls_;
    int port_;
    Clock::time_point end_;
    std::string request_;
    int asked_ = 0;
    int answered_ = 0;
    bench::Samples milliseconds_;
};

struct Server {
    int gamePort = 0;
    int webPort = 0;
    const TempFolder& folder;
};

// One crowd's time, during which two players from the player's address play match after match.
class Scene {
public:
    Scene(const Server& server, const Options& options)
        : server_(server),
          hall_{.port = server.gamePort, .pace = 100ms, .tls = net::TlsConnection::MakeContext()},
          end_(Clock::now() + std::chrono::seconds(options.seconds)) {
        hall_.tls.set_verify_mode(asio::ssl::verify_peer);
        hall_.tls.load_verify_file(server.folder / "server.crt");
        SSL_CTX_set1_groups_list(hall_.tls.native_handle(), "X25519");
        webTls_.set_verify_mode(asio::ssl::verify_peer);
        webTls_.load_verify_file(server.folder / "server.crt");
    }

    Crowd& AddCrowd(const std::string& from, int port) {
        return crowds_.emplace_back(Crowd{crowdIo_, strangerTls_, from, port, end_});
    }

    // The crowd has a thread of its own, so that the player and the web client are not slowed by this
    // program. They start once the crowd has had a second to gather.
    void Run(const std::string& title, bool withWebClient) {
        std::thread crowdThread([this] {
            while (Clock::now() < end_) crowdIo_.run_for(100ms);
        });
        std::this_thread::sleep_for(1s);
        std::optional<bench::Table> table;
        std::vector<std::string> failures;
        std::shared_ptr<WebClient> web;
        const auto run = [&](auto duration) {
            try {
                hall_.io.run_for(duration);
            } catch (const std::exception& error) {
                failures.emplace_back(error.what());
            }
        };
        try {
            table.emplace(hall_, 0);
        } catch (const std::exception& error) {
            failures.emplace_back(error.what());
        }
        if (withWebClient) {
            web = std::make_shared<WebClient>(hall_.io, webTls_, server_.webPort, end_);
            web->Ask();
        }
        while (Clock::now() < end_) run(100ms);
        // The web client's last request may still be under way.
        if (web) run(kWebPatience);
        crowdThread.join();

        fmt::print("{}\n", title);
        // All crowds as one.
        Tally tally;
        for (const Crowd& crowd : crowds_) {
            tally.opened += crowd.tally.opened;
            tally.ended += crowd.tally.ended;
            tally.mostOpen += crowd.tally.mostOpen;
            tally.loggedIn += crowd.tally.loggedIn;
            for (const auto& [why, count] : crowd.tally.refusals) tally.refusals[why] += count;
        }
        {
            const std::string from =
                crowds_.size() == 1 ? crowds_.front().from : fmt::format("{} addresses", crowds_.size());
            fmt::print("  crowd from {}: {} connections opened, at most {} at once, {} ended by the server",
                       from, tally.opened, tally.mostOpen, tally.ended);
            if (tally.loggedIn > 0) fmt::print(", {} logged in", tally.loggedIn);
            fmt::print("\n");
            for (const auto& [why, count] : tally.refusals) fmt::print("    {} x {}\n", count, why);
        }
        if (table) {
            fmt::print("  two players from {}: {} matches settled, {} actions relayed, {} failures\n",
                       kPlayerAddress, hall_.matchesSettled, table->ActionsPlayed(), failures.size());
            for (const std::string& failure : failures) fmt::print("    {}\n", failure);
        }
        if (web) {
            fmt::print("  web client from {}: {} of {} requests answered ({:.1f}%), median {:.0f} ms\n",
                       kPlayerAddress, web->Answered(), web->Asked(), 100.0 * web->Answered() / web->Asked(),
                       web->Answered() > 0 ? web->Milliseconds().Median() : 0.0);
        }
        std::fflush(stdout);
    }

private:
    const Server& server_;
    bench::Hall hall_;
    Clock::time_point end_;
    asio::io_context crowdIo_{1};
    asio::ssl::context strangerTls_{asio::ssl::context::tls_client};
    asio::ssl::context webTls_{asio::ssl::context::tls_client};
    std::deque<Crowd> crowds_;
};

void IdleConnections(const Server& server, const Options& options) {
    Scene scene(server, options);
    Crowd& crowd = scene.AddCrowd(kIdleAddress, server.gamePort);
    for (int i = 0; i < options.idle; ++i) GameStranger::Start(crowd, std::nullopt);
    scene.Run(fmt::format("game port, {} idle TLS connections from one address:", options.idle), false);
}

void Guests(const Server& server, const Options& options) {
    Scene scene(server, options);
    Crowd& crowd = scene.AddCrowd(kGuestAddress, server.gamePort);
    for (int i = 0; i < options.guests; ++i) GameStranger::Start(crowd, i);
    scene.Run(fmt::format("game port, {} guests logging in from one address:", options.guests), false);
}

void SlowWebConnections(const Server& server, const Options& options) {
    Scene scene(server, options);
    for (int a = 0; a < options.slowAddresses; ++a) {
        Crowd& crowd = scene.AddCrowd(SlowAddress(a), server.webPort);
        for (int i = 0; i < options.slowPerAddress; ++i) WebStranger::Start(crowd, /*trickles=*/i % 2 == 1);
    }
    scene.Run(fmt::format("web port, {} addresses x {} silent or trickling connections:",
                          options.slowAddresses, options.slowPerAddress),
              true);
}

void WebCrowd(const Server& server, const Options& options) {
    Scene scene(server, options);
    for (int a = 0; a < options.crowdAddresses; ++a) {
        Crowd& crowd = scene.AddCrowd(CrowdAddress(a), server.webPort);
        for (int i = 0; i < options.crowdPerAddress; ++i) WebStranger::Start(crowd, /*trickles=*/false);
    }
    scene.Run(fmt::format("web port, {} addresses x {} silent TCP connections:", options.crowdAddresses,
                          options.crowdPerAddress),
              true);
}

void CreateRoomGuessing(const Server& server, const Options& options) {
    CreateRoomGuesses({server.gamePort, server.folder / "server.crt"}, options.seconds);
}

void JoinGuessing(const Server& server, const Options& options) {
    JoinGuesses({server.gamePort, server.folder / "server.crt"}, options.seconds, options.guessingAddresses);
}

// The server, with its log in a file of the folder. It ends with this object, or with this process.
class ServerProcess {
public:
    explicit ServerProcess(const TempFolder& folder) : logPath_(folder / "log") {
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start the server");
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::freopen(logPath_.c_str(), "w", stdout);
            const std::string program = HANGARS_PROGRAMS "/hangars-server";
            execl(program.c_str(), program.c_str(), "--data-dir", folder.Path().c_str(), "--port", "0",
                  "--http-port", "0", nullptr);
            std::_Exit(127);
        }
    }
    ~ServerProcess() {
        if (id_ > 0) kill(id_, SIGTERM);
        if (id_ > 0) waitpid(id_, nullptr, 0);
    }

    // As a power cut would.
    void Kill() {
        const pid_t id = std::exchange(id_, 0);
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    // What follows the text in the first line that has it, waiting up to half a minute for it.
    std::string WaitForLine(std::string_view text) {
        for (int tries = 0; tries < 300; ++tries) {
            for (const std::string& line : NewLines()) {
                if (const auto at = line.find(text); at != std::string::npos)
                    return line.substr(at + text.size());
            }
            std::this_thread::sleep_for(100ms);
        }
        throw std::runtime_error("the server did not start");
    }

    // The whole lines written since the last call.
    std::vector<std::string> NewLines() {
        std::ifstream file(logPath_);
        file.seekg(read_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line) && !file.eof(); read_ = file.tellg())
            lines.push_back(line);
        return lines;
    }

private:
    std::string logPath_;
    pid_t id_ = 0;
    std::streamoff read_ = 0;
};

GameCrowd ToGame(const Server& server, GameCrowd crowd) {
    crowd.port = server.gamePort;
    crowd.certificatePath = server.folder / "server.crt";
    return crowd;
}

void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace
}  // namespace hangars::siege

int main(int argc, char** argv) {
    using namespace hangars::siege;
    Options options;
    std::string only = "idle,guests,slow,crowd,silent,hellos,neighbours,signups,creates,joins,books";
    CLI::App app("Crowds a server of its own on loopback and reports what a player and a web client got.",
                 "siege");
    app.add_option(
           "--only", only,
           "Which crowds, of idle, guests, slow, crowd, silent, hellos, neighbours, signups, creates, "
           "joins and books")
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "How long each crowd stays")->capture_default_str();
    app.add_option("--idle", options.idle, "Idle connections to the game port")->capture_default_str();
    app.add_option("--guests", options.guests, "Guests who log in")->capture_default_str();
    app.add_option("--slow-addresses", options.slowAddresses)->capture_default_str();
    app.add_option("--slow-per-address", options.slowPerAddress)->capture_default_str();
    app.add_option("--crowd-addresses", options.crowdAddresses)->capture_default_str();
    app.add_option("--crowd-per-address", options.crowdPerAddress)->capture_default_str();
    app.add_option("--guessing-addresses", options.guessingAddresses)->capture_default_str();
    app.add_option("--silent-addresses", options.silent.addresses)->capture_default_str();
    app.add_option("--silent-per-address", options.silent.perAddress)->capture_default_str();
    app.add_option("--guest-seconds", options.signups.seconds)->capture_default_str();
    app.add_option("--guest-addresses", options.signups.addresses)->capture_default_str();
    app.add_option("--guests-per-address", options.signups.perAddress)->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    options.silent.seconds = options.seconds;
    if (options.seconds < 1 || options.seconds > 300 || options.idle > 5000 || options.guests > 5000 ||
        options.slowAddresses > 250 || options.crowdAddresses > 250 || options.guessingAddresses > 1000 ||
        options.signups.seconds > 300 || options.silent.addresses > 250 || options.signups.addresses > 250 ||
        options.silent.addresses * options.silent.perAddress > 5000 ||
        options.signups.addresses * options.signups.perAddress > 5000) {
        std::fprintf(stderr, "siege: keep it under 300 seconds, 5000 connections and 250 addresses\n");
        return EXIT_FAILURE;
    }

    try {
        AllowManyFiles();
        const hangars::TempFolder folder;
        ServerProcess process(folder);
        const std::string ports = process.WaitForLine("game port ");
        const Server server{std::stoi(ports), std::stoi(ports.substr(ports.find("web port ") + 9)), folder};
        const auto printLog = [&] {
            const std::vector<std::string> log = process.NewLines();
            fmt::print("  server log: {} lines\n", log.size());
            for (std::size_t i = 0; i < log.size(); ++i) {
                if (i < 8 || i + 3 >= log.size()) fmt::print("    {}\n", log[i]);
                if (i == 8 && log.size() > 11) fmt::print("    ...\n");
            }
        };
        const std::pair<const char*, void (*)(const Server&, const Options&)> scenes[] = {
            {"idle", IdleConnections},
            {"guests", Guests},
            {"slow", SlowWebConnections},
            {"crowd", WebCrowd},
            {"silent", [](const Server& server,
                          const Options& options) { SilentCrowd(ToGame(server, options.silent)); }},
            {"hellos", [](const Server& server,
                          const Options& options) { HalfHelloCrowd(ToGame(server, options.silent)); }},
            {"neighbours", [](const Server& server,
                              const Options& options) { SilentNeighbours(ToGame(server, options.silent)); }},
            {"signups", [](const Server& server,
                           const Options& options) { GuestCrowd(ToGame(server, options.signups)); }},
            {"creates", CreateRoomGuessing},
            {"joins", JoinGuessing},
        };
        for (const auto& [name, scene] : scenes) {
            if (only.find(name) == std::string::npos) continue;
            scene(server, options);
            printLog();
        }
        if (only.find("books") == std::string::npos) return EXIT_SUCCESS;

        // Last, the server is killed in the middle of a crowd and of matches, and started again on its
        // folder.
        fmt::print("game port, the server killed halfway through join guesses, then started again:\n");
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::seconds(options.seconds) / 2);
            process.Kill();
        });
        JoinGuessing(server, options);
        killer.join();
        {
            ServerProcess again(folder);
            again.WaitForLine("game port ");
        }
        return CheckBooks(folder / "accounts.db") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "siege: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

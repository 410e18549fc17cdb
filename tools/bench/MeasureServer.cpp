// The real server, with its database on disk, and the bare relay, each under the same load over loopback.
#include <deque>
#include <future>

#include <fmt/core.h>

#include "Benchmarks.h"
#include "Process.h"
#include "Table.h"
#include "net/TlsConnection.h"
#include "server/config/Files.h"
#include "support/TempFolder.h"

namespace hangars::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kTablesArrivingAtOnce = 50;
constexpr double kLongestArrivalMilliseconds = 120'000;

// Every player comes from loopback, so the limits of one address are those of the whole server.
constexpr const char* kServerSettings = R"(
[network]
max_connections = {0}
max_unauthenticated = {0}
unauthenticated_per_address = {0}
handshake_timeout_seconds = 9
messages_per_second = 1000
new_rooms_per_minute = {0}
lobby_code_misses_per_minute = {0}
[login]
user_limit = {0}
users_per_address = {0}
new_accounts_at_once = {0}
new_accounts_per_hour = {0}
[accounts]
starting_coins = 1000000
)";

struct Load {
    int players = 0;
    std::chrono::milliseconds pace;
    std::chrono::seconds duration;
};

struct Outcome {
    int players = 0;  // Those whose actions were relayed during the measurement.
    double arrivalSeconds = 0;
    double actionsPerSecond = 0;
    double settlementsPerSecond = 0;
    double cpuMicrosecondsPerAction = 0;
    double kilobytesPerPlayer = 0;
    Samples relayMilliseconds;
};

void SeatTables(Hall& hall, std::deque<Table>& tables, int count) {
    for (const Stopwatch arrival; hall.tablesStarted < count; hall.io.run_one()) {
        const int seated = static_cast<int>(tables.size());
        if (seated < std::min(count, hall.tablesStarted + kTablesArrivingAtOnce))
            tables.emplace_back(hall, seated);
        if (arrival.Milliseconds() > kLongestArrivalMilliseconds) {
            throw std::runtime_error(fmt::format("only {} players got into a match", 2 * hall.tablesStarted));
        }
    }
}

// With the certificate that the server has left in the folder.
void TrustServer(Hall& hall, const TempFolder& folder) {
    hall.tls.set_verify_mode(asio::ssl::verify_peer);
    hall.tls.load_verify_file(folder / "server.crt");
    // The usual key exchange. Where the system prefers a slower one, a crowd would take minutes to arrive.
    SSL_CTX_set1_groups_list(hall.tls.native_handle(), "X25519");
}

Outcome Apply(const Load& load, const Process& server, int port, bool isBareRelay, const TempFolder& folder) {
    Hall hall{isBareRelay, port, load.pace, net::TlsConnection::MakeContext()};
    TrustServer(hall, folder);
    const double idleKilobytes = server.ResidentMemory().now;

    Outcome outcome;
    std::deque<Table> tables;
    const Stopwatch arrival;
    SeatTables(hall, tables, load.players / 2);
    outcome.arrivalSeconds = arrival.Milliseconds() / 1000;

    std::vector<int> actionsBefore;
    actionsBefore.reserve(tables.size());
    for (const Table& table : tables) actionsBefore.push_back(table.ActionsPlayed());
    hall.io.run_for(load.pace);
    hall.relayMilliseconds = {};
    hall.matchesSettled = 0;
    const double cpuBefore = server.CpuSeconds();
    hall.io.run_for(load.duration);

    const double actions = hall.relayMilliseconds.Count();
    const auto seconds = static_cast<double>(load.duration.count());
    outcome.cpuMicrosecondsPerAction = (server.CpuSeconds() - cpuBefore) * 1e6 / actions;
    outcome.kilobytesPerPlayer = (server.ResidentMemory().peak - idleKilobytes) / load.players;
    outcome.actionsPerSecond = actions / seconds;
    outcome.settlementsPerSecond = hall.matchesSettled / seconds;
    outcome.relayMilliseconds = hall.relayMilliseconds;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].ActionsPlayed() > actionsBefore[i]) outcome.players += 2;
    }
    return outcome;
}

// Room for `players`, and for as many again in a storm.
Process StartServer(int players, const TempFolder& folder) {
    server::WriteFile(folder / "server.toml", fmt::format(kServerSettings, 2 * players),
                      server::Readers::OwnerOnly);
    return {"hangars-server", {"--data-dir", folder.Path(), "--port", "0", "--http-port", "0"}};
}

// With the certificate and key that the server has left in the folder.
Process StartBareRelay(const TempFolder& folder) {
    return {"bare-relay", {folder / "server.crt", folder / "server.key"}};
}

Outcome ApplyToServer(const Load& load, const TempFolder& folder) {
    Process server = StartServer(load.players, folder);
    return Apply(load, server, std::stoi(server.ReadAfter("game port ")), /*isBareRelay=*/false, folder);
}

Outcome ApplyToBareRelay(const Load& load, const TempFolder& folder) {
    Process relay = StartBareRelay(folder);
    return Apply(load, relay, std::stoi(relay.ReadAfter()), /*isBareRelay=*/true, folder);
}

struct StormOutcome {
    double arrivalSeconds = 0;
    // Of the crowd's relays while the storm came in.
    Samples relayMilliseconds;
};

// As many players as the load's crowd come back all at once while it plays.
StormOutcome ApplyStorm(const Load& load, int port, bool isBareRelay, const TempFolder& folder) {
    std::optional<std::future<std::string>> arrival;
    Process storm("storm-players", {std::to_string(port), folder / "server.crt", std::to_string(load.players),
                                    isBareRelay ? "bare" : "accounts"});
    storm.ReadAfter("ready");

    Hall hall{isBareRelay, port, load.pace, net::TlsConnection::MakeContext()};
    TrustServer(hall, folder);
    std::deque<Table> tables;
    SeatTables(hall, tables, load.players / 2);
    hall.io.run_for(load.pace);

    hall.relayMilliseconds = {};
    storm.Write("go\n");
    arrival = std::async(std::launch::async, [&storm] { return storm.ReadAfter("arrived "); });
    while (arrival->wait_for(0s) != std::future_status::ready) hall.io.run_for(10ms);
    return {.arrivalSeconds = std::stod(arrival->get()), .relayMilliseconds = hall.relayMilliseconds};
}

}  // namespace

// A few brisk players, so that nearly all of the work is relaying and none of it heartbeats.
void MeasureRelay(const Options& /*options*/) {
    const Load load{.players = 200, .pace = 20ms, .duration = 4s};
    const TempFolder folder;
    const Outcome server = ApplyToServer(load, folder);
    const Outcome bare = ApplyToBareRelay(load, folder);

    Report("relay_cpu_us", server.cpuMicrosecondsPerAction);
    Report("bare_relay_cpu_us", bare.cpuMicrosecondsPerAction);
    Report("relay_cpu_ratio", server.cpuMicrosecondsPerAction / bare.cpuMicrosecondsPerAction);
}

// The crowd at the pace of people, and a storm of as many players again who come back at once, such as after
// a restart of the server.
void MeasureStorm(const Options& options) {
    const Load load{.players = options.players, .pace = 2s};
    const TempFolder folder;
    StormOutcome server;
    {
        Process program = StartServer(load.players, folder);
        server = ApplyStorm(load, std::stoi(program.ReadAfter("game port ")), /*isBareRelay=*/false, folder);
    }
    Process relay = StartBareRelay(folder);
    const StormOutcome bare = ApplyStorm(load, std::stoi(relay.ReadAfter()), /*isBareRelay=*/true, folder);

    Report("storm_players", load.players);
    Report("storm_arrival_s", server.arrivalSeconds);
    Report("bare_storm_arrival_s", bare.arrivalSeconds);
    Report("storm_relay_p99_ms", server.relayMilliseconds.Percentile(99));
    Report("bare_storm_relay_p99_ms", bare.relayMilliseconds.Percentile(99));
}

void MeasureCrowd(const Options& options) {
    const Load load{.players = options.players, .pace = 2s, .duration = 10s};
    const TempFolder folder;
    const Outcome server = ApplyToServer(load, folder);
    const Outcome bare = ApplyToBareRelay(load, folder);

    Report("server_players", server.players);
    Report("server_actions_per_s", server.actionsPerSecond);
    Report("server_settlements_per_s", server.settlementsPerSecond);
    Report("server_arrival_s", server.arrivalSeconds);
    Report("bare_arrival_s", bare.arrivalSeconds);
    Report("relay_p99_ms", server.relayMilliseconds.Percentile(99));
    Report("bare_relay_p99_ms", bare.relayMilliseconds.Percentile(99));
    Report("server_kb_per_player", server.kilobytesPerPlayer);
    Report("bare_kb_per_player", bare.kilobytesPerPlayer);
    Report("crowd_cpu_us", server.cpuMicrosecondsPerAction);
    Report("bare_crowd_cpu_us", bare.cpuMicrosecondsPerAction);
    Report("crowd_cpu_ratio", server.cpuMicrosecondsPerAction / bare.cpuMicrosecondsPerAction);
}

}  // namespace hangars::bench

// The real server, with its database on disk, and the bare relay, each under the same load over loopback.
#include <deque>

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

constexpr const char* kServerSettings = R"(
[network]
max_connections = {0}
messages_per_second = 1000
[login]
user_limit = {0}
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

Outcome Apply(const Load& load, const Process& server, int port, bool isBareRelay, const TempFolder& folder) {
    Hall hall{isBareRelay, port, load.pace, net::TlsConnection::MakeContext()};
    hall.tls.set_verify_mode(asio::ssl::verify_peer);
    hall.tls.load_verify_file(folder / "server.crt");
    // The usual key exchange. Where the system prefers a slower one, a crowd would take minutes to arrive.
    SSL_CTX_set1_groups_list(hall.tls.native_handle(), "X25519");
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

Outcome ApplyToServer(const Load& load, const TempFolder& folder) {
    server::WriteFile(folder / "server.toml", fmt::format(kServerSettings, load.players),
                      server::Readers::OwnerOnly);
    Process server("hangars-server", {"--data-dir", folder.Path(), "--port", "0", "--http-port", "0"});
    return Apply(load, server, std::stoi(server.ReadAfter("game port ")), /*isBareRelay=*/false, folder);
}

// With the certificate that the server has left in the folder.
Outcome ApplyToBareRelay(const Load& load, const TempFolder& folder) {
    Process relay("bare-relay", {folder / "server.crt", folder / "server.key"});
    return Apply(load, relay, std::stoi(relay.ReadAfter()), /*isBareRelay=*/true, folder);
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

/*
 * Starts the server from its command line and runs it until the game host returns. The flags are
 * parsed first, then laid over the settings file or the built-in defaults. From the result the
 * accounts, the game host and the web host are built in turn, and the ports they opened are
 * written to the client settings before the game runs. An exception on the way ends in main, which
 * prints it and returns a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "server/Host.h"
#include "server/Random.h"
#include "server/accounts/Accounts.h"
#include "server/config/DataFolder.h"
#include "server/config/Files.h"
#include "server/config/SettingsFile.h"
#include "server/web/WebApi.h"
#include "server/web/WebHost.h"

namespace hangars::server {
namespace {

constexpr int kHighestPort = 65'535;

// A flag that is given overrides the settings file.
struct Flags {
    std::string dataDir = DataFolder::DefaultPath();
    // An optional keeps "not given" apart from any value, so that --port 0 still overrides the
    // file.
    std::optional<std::string> config;
    std::optional<std::string> listen;
    std::optional<int> port;
    std::optional<int> httpPort;
};

// Nothing if only the help was asked for.
std::optional<Flags> ParseFlags(int argc, char** argv) {
    Flags flags;
    CLI::App app("The Four Hangars game server, with its web API and test store.", "hangars-server");
    const CLI::Range portRange(0, kHighestPort);
    app.add_option("--data-dir", flags.dataDir,
                   "Holds the accounts, the certificate and the players' client.toml")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--config", flags.config, "Settings (default: DIR/server.toml, if there is one)")
        ->type_name("FILE");
    app.add_option("--listen", flags.listen, "IP address to listen on (default: 127.0.0.1)")
        ->type_name("ADDRESS");
    app.add_option("--port", flags.port, "Game port (default: 9933; 0 for any free one)")
        ->option_text("N")
        ->check(portRange);
    app.add_option("--http-port", flags.httpPort, "Web port (default: 8080; 0 for any free one)")
        ->option_text("N")
        ->check(portRange);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as a Success, and exit prints its text. A real mistake in the
        // flags is another kind of exception, which passes through to main.
        app.exit(help);
        return std::nullopt;
    }
    return flags;
}

ServerSettings ChooseSettings(const Flags& flags, const DataFolder& folder) {
    ServerSettings settings;
    // The default file may be absent, but one named with --config is loaded without asking whether
    // it exists. A mistyped path is therefore not passed over in favour of the defaults.
    if (flags.config || FileExists(folder.SettingsPath())) {
        settings = LoadSettings(flags.config.value_or(folder.SettingsPath()));
    }
    NetworkSettings& network = settings.network;
    // The flag wins over the file, and the file over the default: with port 9000 in the file,
    // --port 9100 gives 9100, and no flag gives 9000.
    network.listen = flags.listen.value_or(network.listen);
    network.port = flags.port.value_or(network.port);
    network.httpPort = flags.httpPort.value_or(network.httpPort);
    // Checked after the merge, so that it covers the address wherever it came from.
    if (!network.HasListenAddress()) {
        throw std::runtime_error(fmt::format("cannot listen on \"{}\": not an IP address", network.listen));
    }
    return settings;
}

void Serve(const Flags& flags) {
    const DataFolder folder(flags.dataDir);
    // Locals are destroyed in reverse order, so the settings, clock and accounts outlive the two
    // hosts built from them below. Keep them declared first.
    const ServerSettings settings = ChooseSettings(flags, folder);
    const SystemClock clock;
    Random random;
    const Certificate certificate = folder.LoadCertificate(settings);
    const Secrets secrets = folder.LoadSecrets(random);
    Accounts accounts(folder.PrepareDatabase(), settings, clock, random);

    Host game(settings, certificate.certificatePem, certificate.privateKeyPem, accounts, clock, random);
    const WebApi api(settings, secrets, accounts, clock, random);
    const WebHost web(settings, certificate, api, clock);

    // Written last, so that whoever waits for the file finds both ports open.
    ServerSettings published = settings;
    // A port of 0 asks for any free one, so clients need the port that was really opened and not
    // the configured number.
    published.network.port = game.Port();
    published.network.httpPort = web.Port();
    folder.WriteClientSettings(published, certificate, secrets);

    spdlog::info("listening on {}: game port {}, web port {}, test store {}", settings.network.listen,
                 game.Port(), web.Port(), settings.HasTestStore() ? "on" : "off");
    spdlog::info("to play: hangars --config {}", folder.ClientSettingsPath());
    game.Run();
    spdlog::info("stopping");
}

}  // namespace
}  // namespace hangars::server

int main(int argc, char** argv) {
    try {
        // After a request for help there are no flags, so nothing is served and the exit code is
        // still success.
        if (const auto flags = hangars::server::ParseFlags(argc, argv)) hangars::server::Serve(*flags);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hangars-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

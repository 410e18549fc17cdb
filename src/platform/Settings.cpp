/*
 * Turns TOML text into Settings and stops the start with a StartupError at an unknown name or a
 * value of the wrong kind. Parse looks up each "table.key" in a map of pointers into the Settings
 * being filled, and Assign checks the value and writes it through the pointer. Load reads the file
 * and puts its path in front of Parse's complaints. Whatever the text leaves out keeps its
 * default.
 */
#include "platform/Settings.h"

#include <variant>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "platform/StartupError.h"
#include "platform/device/FileSystem.h"

namespace hangars::platform {
namespace {

constexpr int kHighestPort = 65535;

// Every whole number among the settings is a port.
using Target = std::variant<std::string*, int*>;

// The pointers lead into the caller's object, so the map is good only while that object stays in
// place. A new setting needs an entry here, or Parse rejects it as unknown.
std::map<std::string, Target> TargetsIn(Settings& settings) {
    return {
        {"server.host", &settings.server.host},
        {"server.port", &settings.server.port},
        {"server.http_port", &settings.server.httpPort},
        {"server.certificate", &settings.server.certificate},
        {"server.info_host", &settings.server.infoHost},
        {"login.sentinel", &settings.login.sentinel},
        {"login.placeholder", &settings.login.placeholder},
        {"rooms.friend_prefix", &settings.rooms.friendPrefix},
        {"rooms.play_again_prefix", &settings.rooms.playAgainPrefix},
        {"rooms.lobby_password", &settings.rooms.lobbyPassword},
        {"rooms.rejoin_password", &settings.rooms.rejoinPassword},
        {"rooms.wheel_password", &settings.rooms.wheelPassword},
        {"store.credential", &settings.store.credential},
        {"links.store_page", &settings.links.storePage},
        {"links.support_mail", &settings.links.supportMail},
        {"links.contact_mail", &settings.links.contactMail},
        {"links.facebook", &settings.links.facebook},
        {"links.twitter", &settings.links.twitter},
        {"links.weibo", &settings.links.weibo},
        {"links.web", &settings.links.web},
        {"adverts.banner_phone", &settings.adverts.bannerPhone},
        {"adverts.banner_tablet", &settings.adverts.bannerTablet},
        {"adverts.interstitial_phone", &settings.adverts.interstitialPhone},
        {"adverts.interstitial_tablet", &settings.adverts.interstitialTablet},
        {"adverts.daily_reward", &settings.adverts.dailyReward},
        {"adverts.exit_phone", &settings.adverts.exitPhone},
        {"adverts.exit_tablet", &settings.adverts.exitTablet},
    };
}

// The type of the target decides what the node must be. The errors give the setting's name but not
// its value, which may be a password.
void Assign(const std::string& name, const toml::node& node, Target target) {
    if (std::string** text = std::get_if<std::string*>(&target)) {
        if (!node.is_string()) throw StartupError(name + " must be a text in quotes");
        **text = node.as_string()->get();
        return;
    }
    // Anything but a whole number becomes 0 and fails the range check with the rest: 8080 passes,
    // while "8080" in quotes, 80.5 and 70000 are refused. The check is made in 64 bits, so the
    // cast below cannot cut a number short.
    const std::int64_t port = node.value_exact<std::int64_t>().value_or(0);
    if (port < 1 || port > kHighestPort) {
        throw StartupError(fmt::format("{} must be a port from 1 to {}", name, kHighestPort));
    }
    *std::get<int*>(target) = static_cast<int>(port);
}

toml::table ParseToml(std::string_view text) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        // The parser's own description may quote the line, which may hold a secret.
        throw StartupError(fmt::format("line {} is not valid TOML", error.source().begin.line));
    }
}

}  // namespace

std::string Settings::ServerUrl() const {
    const bool isIpv6 = server.host.find(':') != std::string::npos;
    return fmt::format("https://{}:{}/", isIpv6 ? "[" + server.host + "]" : server.host, server.httpPort);
}

std::string Settings::InfoUrl() const {
    // The information host is used as written, so a port must already be part of it.
    return server.infoHost.empty() ? ServerUrl() : "https://" + server.infoHost + "/";
}

Settings Settings::Parse(std::string_view toml) {
    Settings settings;
    const auto targets = TargetsIn(settings);
    for (const auto& [tableName, table] : ParseToml(toml)) {
        // This also refuses a key that stands outside a table: `port = 1` at the top is the
        // unknown setting "port".
        if (!table.is_table()) throw StartupError(fmt::format("unknown setting {}", tableName.str()));
        for (const auto& [key, node] : *table.as_table()) {
            const std::string name = fmt::format("{}.{}", tableName.str(), key.str());
            // Any key is welcome in this table, and the index creates its entry. The target is a
            // string, so `x = 5` fails here with "remote.x must be a text in quotes".
            if (tableName == "remote") {
                Assign(name, node, &settings.remote[std::string(key.str())]);
            } else if (const auto target = targets.find(name); target != targets.end()) {
                Assign(name, node, target->second);
            } else {
                throw StartupError("unknown setting " + name);
            }
        }
    }
    return settings;
}

Settings Settings::Load(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw StartupError("cannot read the settings file " + path);
    try {
        return Parse(*text);
    } catch (const StartupError& error) {
        // Gives, for example, "game.toml: server.port must be a port from 1 to 65535".
        throw StartupError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace hangars::platform

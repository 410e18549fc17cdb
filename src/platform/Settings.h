#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace hangars::platform {

// What an installation is told from outside: its server, its links and its advert units. Read once at
// start from a TOML file, in which each member below is a table, and then kept by the Platform.
struct Settings {
    struct Server {
        std::string host = "localhost";
        int port = 9933;
        int httpPort = 8080;
        std::string certificate;  // PEM. When set, the only one accepted from the server.
        std::string infoHost;     // "name[:port]" of the news and privacy pages; empty for the server itself.
    } server;

    struct Login {
        std::string sentinel = "blankcred0";  // The credential of a player who has none.
        std::string placeholder = "x";        // Fills the login's unused password field.
    } login;

    struct Rooms {
        std::string friendPrefix;
        std::string playAgainPrefix;
        std::string lobbyPassword;
        std::string rejoinPassword;
        std::string wheelPassword;
    } rooms;

    struct Store {
        std::string credential;  // "user:password" of the purchase verification.
    } store;

    // An empty address makes its link do nothing, and the scenes hide such a link.
    struct Links {
        std::string storePage;
        std::string supportMail;  // This and the next are bare addresses, without "mailto:".
        std::string contactMail;
        std::string facebook;
        std::string twitter;
        std::string weibo;
        std::string web;
    } links;

    // An advert whose unit id is empty fails to load.
    struct AdvertUnits {
        std::string bannerPhone = "house/banner-phone";
        std::string bannerTablet = "house/banner-tablet";
        std::string interstitialPhone = "house/interstitial-phone";
        std::string interstitialTablet = "house/interstitial-tablet";
        std::string dailyReward = "house/daily-reward";
        std::string exitPhone = "house/exit-phone";
        std::string exitTablet = "house/exit-tablet";
    } adverts;

    // The values that a fetch of the remote configuration delivers.
    std::map<std::string, std::string, std::less<>> remote;

    // "https://host:port/" of the server's web API, and of the information host.
    std::string ServerUrl() const;
    std::string InfoUrl() const;

    // Both throw a StartupError that names the fault, but never a value.
    static Settings Parse(std::string_view toml);
    static Settings Load(const std::string& path);
};

}  // namespace hangars::platform

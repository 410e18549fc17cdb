#include "server/config/DataFolder.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

#include "server/config/Files.h"
#include "server/config/ServerSettings.h"
#include "server/config/SettingsTable.h"

namespace hangars::server {
namespace {

constexpr const char* kClientSettings =
    R"(# All that a player needs to play on this Four Hangars server: hangars --config client.toml
# The server writes this file at every start, so make changes in a copy.

[server]
host = {}
port = {}
http_port = {}
certificate = '''
{}'''

[login]
sentinel = {}

[rooms]
friend_prefix = {}
play_again_prefix = {}
lobby_password = {}
rejoin_password = {}
wheel_password = {}

[store]
credential = {}
)";

std::string Quoted(const std::string& text) {
    std::ostringstream out;
    out << toml::toml_formatter(toml::value<std::string>(text), toml::format_flags::none);
    return out.str();
}

std::string MachineName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "localhost";
}

// The name under which players are told to connect.
std::string PublicHost(const NetworkSettings& network) {
    if (!network.publicHost.empty()) return network.publicHost;
    if (network.listen == "127.0.0.1" || network.listen == "::1") return "localhost";
    if (network.listen == "0.0.0.0" || network.listen == "::") return MachineName();
    return network.listen;
}

std::string CertificatesOnly(const std::string& pem) {
    constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
    constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
    std::string certificates;
    for (auto begin = pem.find(kBegin); begin != std::string::npos; begin = pem.find(kBegin, begin + 1)) {
        const auto end = pem.find(kEnd, begin);
        if (end != std::string::npos) certificates += pem.substr(begin, end + kEnd.size() - begin) + '\n';
    }
    return certificates;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) { MakePrivateFolder(path_); }

std::string DataFolder::DefaultPath() {
    constexpr const char* kName = "four-hangars-server";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/{}", data, kName);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, kName);
    return kName;
}

std::string DataFolder::PrepareDatabase() const {
    std::string path = path_ + "/accounts.db";
    if (!FileExists(path)) WriteFile(path, "", Readers::OwnerOnly);
    return path;
}

Certificate DataFolder::LoadCertificate(const ServerSettings& settings) const {
    const std::string certificatePath = path_ + "/server.crt";
    const std::string keyPath = path_ + "/server.key";
    const std::string host = PublicHost(settings.network);
    if (!FileExists(certificatePath)) {
        // The key goes first, so that a certificate on disk always has its key.
        const Certificate made = Certificate::Make({host, MachineName()});
        WriteFile(keyPath, made.privateKeyPem, Readers::OwnerOnly);
        WriteFile(certificatePath, made.certificatePem, Readers::Everybody);
    }

    // An operator's own certificate file may hold its key too, and that must not reach the players.
    Certificate certificate{CertificatesOnly(ReadFile(certificatePath)), ReadFile(keyPath)};
    try {
        certificate.Check();
        if (!certificate.IsValidFor(host))
            throw std::runtime_error("the certificate is not valid for " + host);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("{}: {} (delete it to have a new one made; players then need the new client.toml)",
                        certificatePath, error.what()));
    }
    return certificate;
}

Secrets DataFolder::LoadSecrets(Random& random) const {
    const std::string path = path_ + "/secrets.toml";
    if (!FileExists(path)) {
        const Secrets made = Secrets::Make(random);
        WriteFile(path,
                  fmt::format("receipt_key = {}\nverification_credential = {}\n", Quoted(made.receiptKey),
                              Quoted(made.verificationCredential)),
                  Readers::OwnerOnly);
    }

    Secrets secrets;
    SettingsTable::Load(path, [&](SettingsTable& file) {
        file.ReadRequired("receipt_key", secrets.receiptKey);
        file.ReadRequired("verification_credential", secrets.verificationCredential);
    });
    return secrets;
}

void DataFolder::WriteClientSettings(const ServerSettings& settings, const Certificate& certificate,
                                     const Secrets& secrets) const {
    const PasswordSettings& passwords = settings.passwords;
    WriteFile(
        ClientSettingsPath(),
        fmt::format(kClientSettings, Quoted(PublicHost(settings.network)), settings.network.port,
                    settings.network.httpPort, certificate.certificatePem, Quoted(settings.login.sentinel),
                    Quoted(passwords.friendPrefix), Quoted(passwords.playAgainPrefix),
                    Quoted(passwords.lobby), Quoted(passwords.rejoin), Quoted(passwords.wheel),
                    Quoted(secrets.CredentialInForce(settings))),
        Readers::OwnerOnly);
}

}  // namespace hangars::server

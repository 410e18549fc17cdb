#pragma once

#include <string>

#include "server/config/Certificate.h"
#include "server/config/Secrets.h"

namespace hangars::server {

struct ServerSettings;

// The folder in which a server keeps its certificate, its secrets, its accounts and the players' client.toml.
// main() owns it. Failures throw a std::runtime_error with one clear line.
class DataFolder {
public:
    // Makes the folder if it is not there.
    explicit DataFolder(std::string path);

    static std::string DefaultPath();

    // Read when no other settings file is named, if it exists.
    std::string SettingsPath() const { return path_ + "/server.toml"; }
    std::string ClientSettingsPath() const { return path_ + "/client.toml"; }
    // The first call makes an empty file that only its owner can read.
    std::string PrepareDatabase() const;

    // Both make and store what they return at the first start.
    Certificate LoadCertificate(const ServerSettings& settings) const;
    Secrets LoadSecrets(Random& random) const;

    // `settings` must hold the ports that were really opened.
    void WriteClientSettings(const ServerSettings& settings, const Certificate& certificate,
                             const Secrets& secrets) const;

private:
    std::string path_;
};

}  // namespace hangars::server

#pragma once

#include <memory>

namespace hangars::server {

class Clock;
class TlsPort;
class WebApi;
struct Certificate;
struct ServerSettings;

// Serves the web API over HTTPS, on threads of its own, for as long as it exists. main() owns it.
class WebHost {
public:
    // Throws a std::runtime_error of one line if the port cannot be opened.
    WebHost(const ServerSettings& settings, const Certificate& certificate, const WebApi& api,
            const Clock& clock);
    ~WebHost();

    int Port() const;

private:
    class Http;

    std::unique_ptr<Http> http_;
    std::unique_ptr<TlsPort> port_;
};

}  // namespace hangars::server

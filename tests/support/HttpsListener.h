#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "platform/web/HttpClient.h"

namespace hangars {

// A real HTTPS server on a free loopback port, with a certificate of its own, for as long as it lives.
class HttpsListener {
public:
    // Runs on the listener's threads, one request at a time. A request's `url` is its path and query, and
    // its form is sorted by name. Nothing leaves the request unanswered; a redirect's body is its target.
    using Handler = std::function<std::optional<platform::HttpReply>(const platform::HttpRequest&)>;

    // `names` are those for which the certificate is good.
    explicit HttpsListener(Handler handler, const std::string& names = "IP:127.0.0.1");
    ~HttpsListener();

    // Makes this the server of the settings.
    platform::Settings::Server Address() const;
    std::vector<platform::HttpRequest> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace hangars

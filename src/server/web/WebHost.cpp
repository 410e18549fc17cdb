#include "server/web/WebHost.h"

#include <httplib.h>

#include "server/config/ServerSettings.h"
#include "server/web/TlsPort.h"
#include "server/web/WebApi.h"

namespace hangars::server {
namespace {

// Room for a form's other fields beside a photo, and for the headers beside a body.
constexpr std::size_t kSlackBytes = 16 * 1024;

class HttpStream final : public httplib::Stream {
public:
    explicit HttpStream(TlsStream& tls) : tls_(tls) {}

    ssize_t read(char* bytes, std::size_t size) override { return tls_.Read(bytes, size); }
    ssize_t write(const char* bytes, std::size_t size) override { return tls_.Write(bytes, size); }

    // Reads and writes do their own waiting, and the web API has no use for addresses.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    TlsStream& tls_;
};

// Compression and ranges let a small request cost a great deal of memory, and the game uses neither.
void DropCostlyFeatures(httplib::Request& request) {
    request.headers.erase("Content-Encoding");
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();
}

WebRequest Translate(const httplib::Request& request) {
    WebRequest translated{.method = request.method,
                          .target = request.target,
                          .token = request.get_header_value(kTokenHeader),
                          .authorization = request.get_header_value("Authorization")};
    translated.form.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files) translated.form.emplace(name, part.content);
    return translated;
}

}  // namespace

// httplib reads the requests and writes the responses. It does not get the sockets: its own connection
// handling bounds neither the size of the headers nor the time that a peer may take.
class WebHost::Http final : private httplib::Server {
public:
    Http(const WebApi& api, std::size_t largestBody) {
        const auto answer = [&api](const httplib::Request& request, httplib::Response& response) {
            const WebResponse reply = api.Handle(Translate(request));
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        };
        Get(".*", answer);
        Post(".*", answer);
        set_payload_max_length(largestBody);
        set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    }

    void AnswerOneRequest(TlsStream& tls) {
        HttpStream stream(tls);
        bool isClosed = false;
        process_request(stream, /*close_connection=*/true, isClosed, DropCostlyFeatures);
    }
};

WebHost::WebHost(const ServerSettings& settings, const Certificate& certificate, const WebApi& api,
                 const Clock& clock) {
    const std::size_t largestBody = settings.web.maxPhotoBytes + kSlackBytes;
    http_ = std::make_unique<Http>(api, largestBody);
    const WebSettings& web = settings.web;
    const TlsStream::Allowance allowance{.time = std::chrono::milliseconds(web.requestTimeout),
                                         .bytes = largestBody + kSlackBytes,
                                         .headTime = std::chrono::milliseconds(web.headTimeout)};
    port_ = std::make_unique<TlsPort>(
        settings.network.listen, settings.network.httpPort, certificate, allowance,
        [this](TlsStream& tls) { http_->AnswerOneRequest(tls); },
        TlsPort::Limits{.connections = web.maxConnections,
                        .connectionsPerAddress = web.connectionsPerAddress},
        clock);
}

WebHost::~WebHost() = default;

int WebHost::Port() const { return port_->Number(); }

}  // namespace hangars::server

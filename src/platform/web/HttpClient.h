#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hangars::platform {

struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

struct HttpUpload {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

// A GET; with form fields a URL-encoded POST; with an upload a multipart POST.
struct HttpRequest {
    std::string url;
    std::vector<HttpField> form;
    std::optional<HttpUpload> upload;
    std::vector<HttpField> headers;
    std::string certificate;  // PEM of the only certificate to accept; empty for the system's store.

    bool IsPost() const { return !form.empty() || upload; }
};

struct HttpReply {
    int status = 0;  // 0 when no whole answer came.
    std::string body;
    std::string error;  // What went wrong, for the log.

    // A network error, a time-out or a status other than success.
    bool Failed() const { return status < 200 || status >= 300; }
};

// Carries requests in the background. Each is sent once and always ends, at worst by a time-out.
// Owned by the Platform; the game goes through Platform::Send.
class HttpClient {
public:
    using OnReply = std::function<void(HttpReply)>;

    static constexpr float kTimeoutSeconds = 15;

    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, OnReply onReply) = 0;
    // Calls back for the requests that have ended. Once a frame.
    virtual void Deliver() = 0;
};

}  // namespace hangars::platform

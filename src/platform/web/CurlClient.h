#pragma once

#include <map>
#include <memory>

#include "platform/web/HttpClient.h"

namespace hangars::platform {

// HTTPS through libcurl. Name lookups, handshakes and transfers all happen on a thread of its own, so a
// frame never waits for the network.
class CurlClient final : public HttpClient {
public:
    explicit CurlClient(float timeoutSeconds = kTimeoutSeconds);
    // Abandons the requests that are still under way.
    ~CurlClient() override;

    void Send(HttpRequest request, OnReply onReply) override;
    void Deliver() override;

private:
    class Worker;

    int nextId_ = 0;
    std::map<int, OnReply> waiting_;  // The callbacks never leave the main thread.
    std::unique_ptr<Worker> worker_;
};

}  // namespace hangars::platform

#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/web/HttpClient.h"

namespace hangars::platform {

// A request under way, held by the routine that waits for it. When that routine ends first, the reply is
// dropped.
//
//     const WebRequest request = Platform::Get().Send({.url = url});
//     while (!request.IsDone()) co_await NextFrame();
//     if (request.Reply().Failed()) co_return;
class WebRequest {
public:
    explicit WebRequest(std::shared_ptr<const std::optional<HttpReply>> reply) : reply_(std::move(reply)) {}

    bool IsDone() const { return reply_->has_value(); }
    // Only once it is done.
    const HttpReply& Reply() const { return **reply_; }

private:
    std::shared_ptr<const std::optional<HttpReply>> reply_;
};

}  // namespace hangars::platform

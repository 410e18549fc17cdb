#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace hangars::server {

// Waits for a server that runs on real time. The limit only keeps a broken one from hanging the test.
inline void PollUntil(const std::function<bool()>& isDone, const std::function<void()>& poll) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("no answer from the server");
        std::this_thread::yield();
        poll();
    }
}

}  // namespace hangars::server

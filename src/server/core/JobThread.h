#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "server/core/Jobs.h"

namespace hangars::server {

// Jobs on a thread of their own. The host owns it.
class JobThread final : public Jobs {
public:
    using PostToGameThread = std::function<void(std::function<void()>)>;

    explicit JobThread(PostToGameThread postToGameThread);
    // Runs the jobs that are still waiting, so that a match that has ended is settled before the server
    // stops.
    ~JobThread() override;

private:
    void Post(Job job) override;
    void Work();

    PostToGameThread postToGameThread_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Job> jobs_;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace hangars::server

#pragma once

#include <deque>

#include "server/core/Jobs.h"

namespace hangars::server {

// Jobs without a thread, for simulations: they wait until their owner has them run.
class JobQueue final : public Jobs {
public:
    void RunAll() {
        while (!jobs_.empty()) {
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            job()();
        }
    }

private:
    void Post(Job job) override { jobs_.push_back(std::move(job)); }

    std::deque<Job> jobs_;
};

}  // namespace hangars::server

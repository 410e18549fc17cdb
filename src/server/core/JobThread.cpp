/*
 * Passes jobs through a locked queue to one worker thread, which hands each job's completion on to
 * the game thread.
 */
#include "server/core/JobThread.h"

namespace hangars::server {

// The thread is declared as the last member, so the mutex, queue and flag exist before Work()
// touches them.
JobThread::JobThread(PostToGameThread postToGameThread)
    : postToGameThread_(std::move(postToGameThread)), thread_([this] { Work(); }) {}

JobThread::~JobThread() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wakeUp_.notify_one();
    thread_.join();
}

void JobThread::Post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wakeUp_.notify_one();
}

void JobThread::Work() {
    while (true) {
        std::unique_lock lock(mutex_);
        wakeUp_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
        // An empty queue here means that the thread is stopping. Jobs still waiting are run first.
        if (jobs_.empty()) return;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, so that a slow one never blocks Post().
        lock.unlock();
        postToGameThread_(job());
    }
}

}  // namespace hangars::server

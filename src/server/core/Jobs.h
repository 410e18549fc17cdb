#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace hangars::server {

// A member of whatever waits for a job. When it is destroyed, the job's result is thrown away.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const void> Watch() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// Keeps the database off the game thread, where one wait for the disk would hold up every match. Jobs run one
// after another, in order, and their results come back in that order.
class Jobs {
public:
    virtual ~Jobs() = default;

    // `work` may run on another thread, so it takes copies of what it needs. It runs whatever becomes of
    // `owner`. Its result goes to `done` on the game thread, and never before this call has returned.
    template <class Work, class Done>
    void Run(const Lifetime& owner, Work work, Done done) {
        Post([work = std::move(work), done = std::move(done), watch = owner.Watch()]() -> Completion {
            return [result = work(), done, watch] {
                if (!watch.expired()) done(result);
            };
        });
    }

protected:
    using Completion = std::function<void()>;
    using Job = std::function<Completion()>;

    virtual void Post(Job job) = 0;
};

}  // namespace hangars::server

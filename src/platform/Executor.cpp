/*
 * Collects actions and runs them in posting order.
 */
#include "platform/Executor.h"

#include <utility>

namespace hangars::platform {

void Executor::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

void Executor::RunPosted() {
    // Emptying `posted_` first lets an action post without disturbing this loop.
    for (const auto& action : std::exchange(posted_, {})) action();
}

}  // namespace hangars::platform

#pragma once

#include <functional>
#include <vector>

namespace hangars::platform {

// Runs posted actions during a later frame, in order, whatever the time scale. Owned by the Platform,
// whose services use it so that no callback arrives inside the call that asked for it. Main thread only.
class Executor {
public:
    void Post(std::function<void()> action);

    // Runs what was posted before this call; what those actions post waits for the next one.
    void RunPosted();

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace hangars::platform

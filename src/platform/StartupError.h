#pragma once

#include <stdexcept>

namespace hangars::platform {

// Why the game cannot start, as one line for the person who started it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hangars::platform

#pragma once

#include <utility>

#include <unistd.h>

namespace hangars::server {

// Owns a file descriptor. A negative one stands for none.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Get() const { return number_; }

private:
    int number_;
};

}  // namespace hangars::server

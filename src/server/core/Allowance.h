#pragma once

#include <algorithm>

#include "server/Clock.h"

namespace hangars::server {

// So many at once, and one more for every `interval` that passes, up to that many again.
class Allowance {
public:
    Allowance(int most, Milliseconds interval, Milliseconds now)
        : interval_(std::max<Milliseconds>(interval, 1)),
          capacity_(most * interval_),
          credit_(capacity_),
          refilledAt_(now) {}

    // False, and nothing taken, when the allowance is spent.
    bool Take(Milliseconds now) {
        Refill(now);
        if (credit_ < interval_) return false;
        credit_ -= interval_;
        return true;
    }
    void GiveBack() { credit_ = std::min(credit_ + interval_, capacity_); }
    // Then it is no different from a new one.
    bool IsFull(Milliseconds now) const {
        return credit_ + std::max<Milliseconds>(now - refilledAt_, 0) >= capacity_;
    }

private:
    void Refill(Milliseconds now) {
        credit_ = std::min(credit_ + std::max<Milliseconds>(now - refilledAt_, 0), capacity_);
        refilledAt_ = now;
    }

    Milliseconds interval_;
    Milliseconds capacity_;
    Milliseconds credit_;
    Milliseconds refilledAt_;
};

}  // namespace hangars::server

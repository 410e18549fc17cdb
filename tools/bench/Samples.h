/*
 * Times things with a steady clock, which changes to the system's time do not disturb, and sums up
 * collected values by percentile. Assigning a fresh Stopwatch restarts it.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace hangars::bench {

// Real time since it was made.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Many measurements of one thing.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }
    int Count() const { return static_cast<int>(values_.size()); }
    double Median() const { return Percentile(50); }

    double Percentile(double percent) const {
        if (values_.empty()) throw std::runtime_error("nothing was measured");
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        // Of four values, 50 percent gives index 2, the upper of the middle two, and 100 percent
        // gives 4, cut to 3.
        return sorted[std::min(static_cast<int>(Count() * percent / 100), Count() - 1)];
    }

private:
    std::vector<double> values_;
};

}  // namespace hangars::bench

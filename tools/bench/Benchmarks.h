#pragma once

#include <string>
#include <string_view>

// Each benchmark reports its figures and their baselines, or throws when it cannot measure them.
namespace hangars::bench {

struct Options {
    int width = 640;
    int height = 960;
    std::string language = "EN-US";
    int players = 10'000;
};

void MeasureStartup(const Options& options);
void MeasureFrames(const Options& options);
void MeasureOnline(const Options& options);
void MeasureDice3D(const Options& options);
void MeasureGrowth(const Options& options);
void MeasureSelfPlay(const Options& options);
void MeasureRelay(const Options& options);
void MeasureCrowd(const Options& options);
void MeasureStorm(const Options& options);

// Prints one "name value" line.
void Report(std::string_view name, double value);

}  // namespace hangars::bench

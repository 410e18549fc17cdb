// Measures the game and its server, each figure beside a bare baseline. docs/performance.md explains them.
#include <cmath>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "Benchmarks.h"
#include "Process.h"

namespace hangars::bench {
namespace {

struct Benchmark {
    std::string_view name;
    void (*measure)(const Options&);
};

// Without --only, all of them run, in this order.
constexpr std::array<Benchmark, 9> kBenchmarks{{
    {"startup", MeasureStartup},
    {"frames", MeasureFrames},
    {"online", MeasureOnline},
    {"dice3d", MeasureDice3D},
    {"growth", MeasureGrowth},
    {"selfplay", MeasureSelfPlay},
    {"relay", MeasureRelay},
    {"crowd", MeasureCrowd},
    {"storm", MeasureStorm},
}};

// The children inherit all of this. Naming SDL's drivers beforehand measures a real window or real sound.
void PrepareEnvironment() {
    // Not overwriting also lets a child started by RunApart keep what it inherited.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit as far as the hard one without privileges. Each
    // connection takes a descriptor, so a large crowd needs many.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Each gets a process of its own, so that one's memory does not show in the next one's figures.
void RunApart(const std::string& name, const Options& options) {
    // This is the same program with a single name, so its Main finds itself alone and measures
    // directly instead of starting another child.
    Process child("bench", {"--only", name, "--size", fmt::format("{}x{}", options.width, options.height),
                            "--language", options.language, "--players", std::to_string(options.players)});
    // Lines are passed on as they come. The loop ends with the child's output, and only then is
    // its exit status checked.
    for (std::string line; child.ReadLine(line); std::fflush(stdout)) fmt::print("{}\n", line);
    child.ExpectSuccess();
}

bool Run(const std::string& name, const Options& options, bool isAlone) {
    try {
        // For one of several names, the child does the measuring and the loop below matches
        // nothing. An exception becomes a message and false, so the benchmarks after it still run.
        if (!isAlone) RunApart(name, options);
        for (const Benchmark& benchmark : kBenchmarks) {
            if (isAlone && benchmark.name == name) benchmark.measure(options);
        }
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return false;
    }
}

int Main(int argc, char** argv) {
    Options options;
    std::pair size{options.width, options.height};
    std::vector<std::string> names;
    names.reserve(kBenchmarks.size());
    for (const Benchmark& benchmark : kBenchmarks) names.emplace_back(benchmark.name);
    // A copy, because parsing --only replaces `names`, while the check needs the full list.
    const std::vector<std::string> known = names;

    CLI::App app("Measures the game and its server, and prints one \"name value\" line for each figure.");
    app.add_option("--only", names, "The benchmarks to run")->delimiter(',')->check(CLI::IsMember(known));
    app.add_option("--size", size, "The window in pixels")->delimiter('x')->type_name("WxH");
    app.add_option("--language", options.language, "The language of the matches")
        ->check(CLI::IsMember({"EN-US", "ZH-HK", "ZH-CN"}));
    app.add_option("--players", options.players, "The size of the crowd")->check(CLI::Range(2, 25'000));
    // On a wrong argument, and on --help, this returns from Main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    std::tie(options.width, options.height) = size;

    PrepareEnvironment();
    int failures = 0;
    for (const std::string& name : names) failures += Run(name, options, names.size() == 1) ? 0 : 1;
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

void Report(std::string_view name, double value) {
    // Whole values get no decimals and others get two: 12 prints as "12", 12.5 as "12.50".
    fmt::print("{} {:.{}f}\n", name, value, value == std::round(value) ? 0 : 2);
    // Into a socket or pipe, stdout is buffered in blocks, so without this a parent would see the
    // figures late.
    std::fflush(stdout);
}

}  // namespace hangars::bench

int main(int argc, char** argv) { return hangars::bench::Main(argc, argv); }

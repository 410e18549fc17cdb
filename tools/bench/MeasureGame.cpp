// The game's start, its frames and its memory, beside a bare SDL window; and the speed of self-play.
#include <fmt/core.h>

#include "Benchmarks.h"
#include "DesktopGame.h"
#include "Process.h"
#include "Samples.h"
#include "engine/draw/Canvas.h"
#include "support/TempFolder.h"

namespace hangars::bench {
namespace {

constexpr int kStarts = 9;

// A whole match at 60 frames a second would take minutes to draw. Longer frames only make each do more.
constexpr double kFrameSeconds = 0.1;
// Bare frames are drawn in between, so that both see the machine in the same mood.
constexpr int kFramesPerTurn = 500;
constexpr int kBareFramesPerTurn = 100;

// The first matches fill what is kept for good: fonts, shaders, the allocator's own tables.
constexpr int kWarmUpMatches = 3;
constexpr int kGrowthMatches = 50;
constexpr int kGrowthFramesPerPicture = 500;

constexpr int kSelfPlayGames = 17;

// What Start saw of a program when it reported its first picture.
struct FirstFrame {
    double milliseconds = 0;
    Memory memory;
};

// The watch starts before the process does, so launching counts. Braces evaluate from left to
// right, so the time is taken before the memory is looked up and does not include that.
FirstFrame Start(const std::string& program, const std::vector<std::string>& arguments) {
    const Stopwatch start;
    Process process(program, arguments, HANGARS_FIRST_FRAME);
    process.ReadAfter("presented");
    return {start.Milliseconds(), process.ResidentMemory()};
}

std::vector<std::string> BareArguments(const Options& options) {
    return {std::to_string(options.width), std::to_string(options.height)};
}

}  // namespace

void MeasureStartup(const Options& options) {
    const std::string size = fmt::format("{}x{}", options.width, options.height);
    Samples game, bare;
    // The two programs take turns, so a slow spell of the machine falls on both.
    for (int i = 0; i < kStarts; ++i) {
        // A new folder each time, so that no start finds the saves of the one before.
        const TempFolder data;
        game.Add(Start("hangars", {"--data-dir", data.Path(), "--size", size}).milliseconds);
        bare.Add(Start("bare-window", BareArguments(options)).milliseconds);
    }
    Report("startup_ms", game.Median());
    Report("bare_startup_ms", bare.Median());
    Report("startup_ratio", game.Median() / bare.Median());
}

void MeasureFrames(const Options& options) {
    // This bare window is started just for its peak memory. The one below keeps running and draws
    // the bare frames during the match.
    const double bareMegabytes =
        Start("bare-window", BareArguments(options)).memory.peak / Memory::kPerMegabyte;
    Process window("bare-window", BareArguments(options));
    const TempFolder data;
    DesktopGame game(options, data.Path());
    game.frameSeconds = kFrameSeconds;

    const Stopwatch load;
    game.OpenBoard(
        {.red = Seat::Human, .yellow = Seat::Computer, .blue = Seat::Computer, .green = Seat::Computer});
    const double loadMilliseconds = load.Milliseconds();
    const Canvas& canvas = game.OwnCanvas();
    // The counts after loading are subtracted at the end, which leaves what was rasterised during
    // play.
    const int picturesAtLoad = canvas.RasterisedCount();
    const int glyphsAtLoad = canvas.GlyphCount();

    Samples frames, bare;
    // Set after the board has opened, so the frames of loading are not among the samples. The bare
    // frames run after the game's frame has been timed and so do not lengthen it. A match of 1200
    // frames has two such turns, at 500 and 1000, and gives 200 bare samples.
    game.onFrame = [&](double milliseconds) {
        frames.Add(milliseconds);
        if (frames.Count() % kFramesPerTurn != 0) return;
        // The window answers each dot with one line, the milliseconds of a frame, so as many lines
        // must be read as dots were written.
        window.Write(std::string(kBareFramesPerTurn, '.'));
        for (int i = 0; i < kBareFramesPerTurn; ++i) bare.Add(std::stod(window.ReadAfter()));
    };
    game.PlayToTheEnd();
    // Read before the figures are worked out and printed.
    const double megabytes = Memory::Of("self").peak / Memory::kPerMegabyte;

    Report("match_load_ms", loadMilliseconds);
    Report("match_frames", frames.Count());
    Report("frame_ms", frames.Median());
    Report("bare_frame_ms", bare.Median());
    Report("frame_ratio", frames.Median() / bare.Median());
    Report("worst_frame_ms", frames.Percentile(99.9));
    Report("bare_worst_frame_ms", bare.Percentile(99.9));
    Report("art_rasterised_in_play", canvas.RasterisedCount() - picturesAtLoad);
    Report("glyphs_rasterised_in_play", canvas.GlyphCount() - glyphsAtLoad);
    Report("memory_mb", megabytes);
    Report("bare_memory_mb", bareMegabytes);
    Report("extra_memory_mb", megabytes - bareMegabytes);
}

// A whole match for each way of rolling the 3D die.
void MeasureDice3D(const Options& options) {
    // Shared by the three matches, so the figures cover all ways of rolling together.
    Samples frames;
    for (const Dice3DType type : {Dice3DType::Shake, Dice3DType::Drag, Dice3DType::Throw}) {
        const TempFolder data;
        DesktopGame game(options, data.Path());
        game.frameSeconds = kFrameSeconds;
        // OpenBoard reads this, so it has to be set first.
        game.dice3D = type;
        game.OpenBoard(
            {.red = Seat::Human, .yellow = Seat::Computer, .blue = Seat::Computer, .green = Seat::Computer});
        game.onFrame = [&frames](double milliseconds) { frames.Add(milliseconds); };
        game.PlayToTheEnd();
    }
    Report("dice3d_frames", frames.Count());
    Report("dice3d_frame_ms", frames.Median());
    Report("dice3d_worst_frame_ms", frames.Percentile(99.9));
}

void MeasureGrowth(const Options& options) {
    const TempFolder data;
    DesktopGame game(options, data.Path());
    game.frameSeconds = kFrameSeconds;
    // Memory is the subject here, so few pictures are drawn and many matches fit in.
    game.framesPerPicture = kGrowthFramesPerPicture;

    // Runs on between the calls: the warm-up plays seeds 0 to 2 and the measured matches 3 to 52,
    // the same in every run.
    std::uint64_t seed = 0;
    const auto megabytesAfter = [&](int matches) {
        for (int i = 0; i < matches; ++i) {
            game.OpenBoard(LocalSetup::Drawn(seed++));
            game.PlayToTheEnd();
            // Both readings are taken at the menu, so that no open board counts as growth.
            game.OpenMenu();
        }
        return Memory::Of("self").now / Memory::kPerMegabyte;
    };
    // A statement of its own, because the operands of a subtraction may be evaluated in either
    // order and the warm-up must come first.
    const double before = megabytesAfter(kWarmUpMatches);
    Report("growth_mb", megabytesAfter(kGrowthMatches) - before);
}

void MeasureSelfPlay(const Options& /*options*/) {
    Process games("selfplay", {"--games", std::to_string(kSelfPlayGames), "--jobs", "1"});
    const std::string firstLine = games.ReadAfter();
    games.ExpectSuccess();
    // The first line is a number, divided here by the processor time of the whole run: 3400 over
    // 17 seconds would report 200. With one job, processor time is not spread over parallel games.
    Report("selfplay_speedup", std::stod(firstLine) / games.CpuSeconds());
}

}  // namespace hangars::bench

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "support/TestServer.h"
#include "support/Trials.h"

namespace hangars {

class Tally;
struct MutatedGame;

// One run: the real server and two games on it, each hearing it through a mutator of its own and played by
// a random tapper, now and then in a match of their own. Every two minutes both are led back to the main
// menu, and their saves are checked. All of it follows from the seed.
class Run {
public:
    Run(std::uint64_t seed, Tally& tally);
    ~Run();

    // For so many minutes of the server's clock. Fails with the first thing that went wrong.
    Trials::Outcome Play(double minutes);

private:
    // Counts what fails in a step, and starts that game again so that the run goes on.
    void Guard(MutatedGame& player, const std::function<void()>& step);
    void CheckSaves();

    Random random_;
    TestServer server_;
    Tally& tally_;
    std::unique_ptr<MutatedGame> first_;
    std::unique_ptr<MutatedGame> second_;
    std::string failure_;
};

}  // namespace hangars

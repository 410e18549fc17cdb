#pragma once

#include <array>

namespace hangars {

// The statistics of a local match, kept by GameUtil. Every change goes to the local-game save at once,
// so that a resumed game carries on counting.
class MatchRecord {
public:
    using Counts = std::array<int, 4>;  // By colour.

    MatchRecord() = default;
    // Reads the saved statistics, or starts from zero and overwrites them.
    explicit MatchRecord(bool isRestore);

    // `index` is the value of a colour.
    void UpdateKilledPlaneCount(int index, int valueToAdd);
    void UpdateBeingKilledPlaneCount(int index, int valueToAdd);
    void UpdateTotalSteps(int index, int stepsToAdd);
    void UpdateFlyTimes(int index, int valueToAdd);
    void UpdateRolled6Count(int index, int valueToAdd);
    void UpdateRoll3SixCount(int index, int valueToAdd);

    Counts Rank_P{};  // Filled by the statistics table and never saved.
    Counts killedPlaneCount{};
    Counts beingKilledPlaneCount{};
    Counts totalSteps{};
    Counts flyTimes{};  // Jumps and flights.
    Counts rolled6Count{};
    Counts roll3SixCount{};
};

}  // namespace hangars

/*
 * Keeps the counters of a match in step with the local save by pairing each array with its save
 * tag in a Statistic. The restoring constructor loads or overwrites them all, and each Update
 * method goes through Add, which changes one colour's count and writes that whole array back.
 * Rank_P has no Statistic, so it takes no part in this.
 */
#include "game/entity/MatchRecord.h"

#include <algorithm>
#include <cassert>

#include "game/services/LocalSaveUtil.h"

namespace hangars {
namespace {

// `counts` is a pointer to a member, not to an array: it names which array to use, and
// `record.*statistic.counts` picks that array out of a given record.
struct Statistic {
    MatchRecord::Counts MatchRecord::*counts;
    const char* tag;
};

constexpr Statistic kKilled = {&MatchRecord::killedPlaneCount, LocalSaveUtil::MRKilledPlaneCount};
constexpr Statistic kLost = {&MatchRecord::beingKilledPlaneCount, LocalSaveUtil::MRBeingKilledPlaneCount};
constexpr Statistic kSteps = {&MatchRecord::totalSteps, LocalSaveUtil::MRTotalSteps};
constexpr Statistic kFlights = {&MatchRecord::flyTimes, LocalSaveUtil::MRFlyTimes};
constexpr Statistic kSixes = {&MatchRecord::rolled6Count, LocalSaveUtil::MRRolled6Count};
constexpr Statistic kTripleSixes = {&MatchRecord::roll3SixCount, LocalSaveUtil::MRRolled3SixCount};

void Save(const MatchRecord& record, Statistic statistic) {
    const MatchRecord::Counts& counts = record.*statistic.counts;
    LocalSaveUtil::SaveIntArray(statistic.tag, {counts.begin(), counts.end()});
}

void Load(MatchRecord& record, Statistic statistic) {
    MatchRecord::Counts& counts = record.*statistic.counts;
    const std::optional<std::vector<int>> saved = LocalSaveUtil::GetIntArray(statistic.tag);
    // A missing array, or one of another length, leaves the counters as they are, which is zero
    // when called from the constructor. The length check also keeps the copy inside the fixed-size
    // array.
    if (saved && saved->size() == counts.size()) std::copy(saved->begin(), saved->end(), counts.begin());
}

void Add(MatchRecord& record, Statistic statistic, int index, int value) {
    MatchRecord::Counts& counts = record.*statistic.counts;
    assert(index >= 0 && index < std::ssize(counts));
    counts[index] += value;
    Save(record, statistic);
}

}  // namespace

MatchRecord::MatchRecord(bool isRestore) {
    // A new statistic has to join this list too, or its old saved value would be neither loaded
    // nor reset.
    for (const Statistic statistic : {kKilled, kLost, kSteps, kFlights, kSixes, kTripleSixes}) {
        if (isRestore) {
            Load(*this, statistic);
        } else {
            // The member initialisers have already zeroed the arrays, so this overwrites the
            // earlier match's figures with zeros.
            Save(*this, statistic);
        }
    }
}

void MatchRecord::UpdateKilledPlaneCount(int index, int valueToAdd) {
    Add(*this, kKilled, index, valueToAdd);
}

void MatchRecord::UpdateBeingKilledPlaneCount(int index, int valueToAdd) {
    Add(*this, kLost, index, valueToAdd);
}

void MatchRecord::UpdateTotalSteps(int index, int stepsToAdd) { Add(*this, kSteps, index, stepsToAdd); }

void MatchRecord::UpdateFlyTimes(int index, int valueToAdd) { Add(*this, kFlights, index, valueToAdd); }

void MatchRecord::UpdateRolled6Count(int index, int valueToAdd) { Add(*this, kSixes, index, valueToAdd); }

void MatchRecord::UpdateRoll3SixCount(int index, int valueToAdd) {
    Add(*this, kTripleSixes, index, valueToAdd);
}

}  // namespace hangars

/*
 * Turns the distances between one plane and its enemies into changes of that plane's score.
 * AvoidLandingAheadOf looks at where the plane would land, FleeFrom at where it stands now, and
 * WeighEnemiesOnRing applies both for each enemy on the ring, so the effects of several enemies
 * add up.
 */
#include "game/entity/DangerScoring.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/match/PlaneController.h"

namespace hangars {
namespace {

constexpr int kHomewardFrom = 6;
constexpr int kHomewardTo = 15;
constexpr int kWaitingSteps = 3;
constexpr int kHurryBonus = 10;

constexpr int kDangerPenalty = 3;
constexpr int kLowestScore = 1;

// An enemy this far behind catches the plane with one roll, or with a roll and a jump.
constexpr int kRollReach = 6;
constexpr int kJumpReach = 9;
constexpr int kFleeRollBonus = 13;
constexpr int kFleeJumpBonus = 2;

}  // namespace

bool DangerScoring::IsHomeward(int remainingSteps) {
    return remainingSteps >= kHomewardFrom && remainingSteps <= kHomewardTo;
}

bool DangerScoring::IsHomewardOnRing(int remainingSteps, bool willReachDestination) {
    return IsHomeward(remainingSteps) || (remainingSteps == kWaitingSteps && !willReachDestination);
}

std::vector<int> DangerScoring::EnemyLands(const MapBase::Players& players, const Player& me) {
    std::vector<int> lands;
    for (const auto& player : players) {
        // Players are compared by address, so `me` must be the very object held in `players`; a
        // copy would have its own planes counted as enemies.
        if (player.get() == &me) continue;
        for (const PlaneController* plane : player->planes) lands.push_back(plane->currentLandIndex);
    }
    return lands;
}

void DangerScoring::Hurry() const { plane_.score += kHurryBonus; }

// The floor also lifts a score that is already below it: 0 becomes 1.
void DangerScoring::Lower() const { plane_.score = std::max(plane_.score - kDangerPenalty, kLowestScore); }

void DangerScoring::AvoidLandingAheadOf(int enemyLand) const {
    const int land = plane_.currentLandIndex;
    const bool wrapsRound = land >= enemyLand;
    // How far past the enemy the move ends. On a ring of 36, a plane on 34 that moves 5 ends 34 +
    // 5 - 1 - 36 = 2 ahead of an enemy on 1, and is marked down.
    const int lead = land + plane_.stepsCanMove - enemyLand - (wrapsRound ? ringLength_ : 0);
    if (lead < 1 || lead > kRollReach) return;

    if (trace_ == Trace::On) {
        Log("may not move to danger place (#{})- {}", wrapsRound ? 2 : 1, land);
        Log("avoid move to danger now{}", land + 1);
    }
    Lower();
}

void DangerScoring::FleeFrom(int enemyLand) const {
    // Adding the ring length keeps the remainder from going negative: on a ring of 36, a plane on
    // 2 is (2 - 34 + 36) % 36 = 4 ahead of an enemy on 34.
    const int lead = (plane_.currentLandIndex - enemyLand + ringLength_) % ringLength_;
    if (lead <= kRollReach) {
        if (trace_ == Trace::On) Log("has enemy in front of me with <= 6 steps!");
        plane_.score += kFleeRollBonus;
    } else if (lead <= kJumpReach) {
        if (trace_ == Trace::On) Log("has enemy in 6-9!");
        plane_.score += kFleeJumpBonus;
    }
}

void DangerScoring::WeighEnemiesOnRing(const MapBase::Players& players, const Player& me) const {
    // Indices from ringLength_ up lie off the ring, where the wrapped distances mean nothing, so
    // such planes and enemies are skipped.
    if (plane_.currentLandIndex >= ringLength_) return;
    for (const int enemyLand : EnemyLands(players, me)) {
        if (enemyLand >= ringLength_) continue;
        AvoidLandingAheadOf(enemyLand);
        FleeFrom(enemyLand);
    }
}

}  // namespace hangars

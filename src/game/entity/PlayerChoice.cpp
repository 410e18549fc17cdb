/*
 * Chooses the plane that a computer seat moves for a rolled number. On the easy level a plane at
 * home goes first if the number allows a take-off, else chance picks one on the way. On the other
 * levels the planes are scored one after another and the highest score wins. The score is kept in
 * the plane itself, where the map can change it on the hard level before it is compared.
 * GetTopestPlane then settles which plane on the chosen one's land really moves.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

// What a move is worth. The bonus tables are indexed by a count, and their last entry stands for "or more".
struct Weights {
    int finishing;
    std::array<int, 4> byPlanesJoined;
    std::array<int, 5> byPlanesCaptured;
    std::array<int, 12> bySteps;
};

constexpr Weights kNormalWeights = {
    .finishing = 15,
    .byPlanesJoined = {0, 8, 13, 18},
    .byPlanesCaptured = {0, 4, 8, 12, 16},
    .bySteps = {0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5},
};
constexpr Weights kHardWeights = {
    .finishing = 25,
    .byPlanesJoined = {0, 15, 25, 30},
    .byPlanesCaptured = {0, 20, 30, 40, 50},
    .bySteps = {0, 0, 0, 0, 0, 0, 0, 5, 5, 10, 10, 20},
};

constexpr int kPlainMove = 5;
constexpr int kLastResort = 1;
constexpr int kTakeOff = 6;
constexpr int kTakeOffWithTwo = 11;  // A two would hardly move another plane.

// A count beyond the table takes the last entry and a negative one the first: six captures at the
// normal level read entry 4, which is 16.
template <std::size_t kSize>
int Bonus(const std::array<int, kSize>& table, int count) {
    return table[std::clamp(count, 0, static_cast<int>(kSize) - 1)];
}

bool IsAtHome(const PlaneController& plane) { return !plane.hasTakenOff && !plane.hasReachedDestination; }

// Such a plane is best left alone until the exact number comes.
bool IsWaitingToFinish(int remainingSteps) {
    // Three and six are not in the list, so a plane that far from its goal is scored like the
    // rest.
    return remainingSteps == 1 || remainingSteps == 2 || remainingSteps == 4 || remainingSteps == 5;
}

// The base value plus three bonuses. A plain move that joins one plane over seven steps gives 5 +
// 8 + 0 + 5 = 18 at the normal level and 5 + 15 + 0 + 5 = 25 at the hard one.
int ScoreMove(const PlaneController& plane, int remainingSteps, const Weights& weights) {
    // One still beats the starting score of 0, so a waiting plane can be chosen when nothing
    // better is there.
    if (!plane.willReachDestination && IsWaitingToFinish(remainingSteps)) return kLastResort;
    return (plane.willReachDestination ? weights.finishing : kPlainMove) +
           Bonus(weights.byPlanesJoined, plane.canStacks) +
           Bonus(weights.byPlanesCaptured, plane.eatenPlaneCount) +
           Bonus(weights.bySteps, plane.stepsCanMove);
}

PlaneController* ChooseAtRandom(const Player& seat, bool canTakeOff) {
    MapBase::Planes onTheWay;
    for (PlaneController* plane : seat.planes) {
        if (canTakeOff && IsAtHome(*plane)) return plane;
        if (plane->IsOnTheWay()) onTheWay.push_back(plane);
    }
    if (onTheWay.empty()) return nullptr;
    return onTheWay[Random::Get().Range(0, static_cast<int>(onTheWay.size()))];
}

PlaneController* ChooseByScore(const Player& seat, const MapBase& map, const Player::Players& players,
                               int rolledNumber, bool isHard) {
    PlaneController* best = nullptr;
    for (PlaneController* plane : seat.planes) {
        // The result is dropped: the call is needed for what it leaves in the plane, which
        // ScoreMove reads below.
        plane->GetLandIndexAfterMoving(rolledNumber);
        plane->score = 0;
        if (plane->IsOnTheWay()) {
            const int remainingSteps = map.GetRemainingStepsToWin(*plane);
            plane->score = ScoreMove(*plane, remainingSteps, isHard ? kHardWeights : kNormalWeights);
            if (isHard) {
                map.SetScoreForHardMode(players, seat, *plane, remainingSteps, plane->willReachDestination);
            }
        } else if (IsAtHome(*plane) && seat.gameUtil->IsTakeOffNum(rolledNumber)) {
            plane->score = rolledNumber == 2 ? kTakeOffWithTwo : kTakeOff;
        }
        // The strict comparison keeps the earlier plane in a tie, and a plane that stayed at 0 is
        // not chosen.
        if (plane->score > (best ? best->score : 0)) best = plane;
    }
    return best;
}

}  // namespace

PlaneController* Player::GetSuitablePlaneToMove(const MapBase& map, const Players& players,
                                                int rolledNumber) {
    return GetSuitablePlaneToMove(map, players, rolledNumber, gameUtil->difficulty);
}

PlaneController* Player::GetSuitablePlaneToMove(const MapBase& map, const Players& players, int rolledNumber,
                                                Difficulty difficulty) {
    // Levels other than EASY and NORMAL are played as hard.
    PlaneController* chosen =
        difficulty == Difficulty::EASY
            ? ChooseAtRandom(*this, gameUtil->IsTakeOffNum(rolledNumber))
            : ChooseByScore(*this, map, players, rolledNumber, /*isHard=*/difficulty != Difficulty::NORMAL);
    return chosen ? GetTopestPlane(map, players, *chosen) : nullptr;
}

PlaneController* Player::GetTopestPlane(const MapBase& map, const Players& players,
                                        PlaneController& oriPlane) const {
    MapBase::Planes pile = map.GetPlanesOnLand(players, oriPlane.currentLandIndex);
    if (pile.size() <= 1) return &oriPlane;
    // A plane that is going at the end of the frame moves no more.
    std::erase_if(pile, [](const PlaneController* plane) { return plane->gameObject->IsDoomed(); });
    if (pile.empty()) return &oriPlane;

    if (gameUtil->isStackMode) {
        // In a stack the plane without a parent is the one that moves; failing that, the first of
        // the pile.
        const auto leader = std::find_if(pile.begin(), pile.end(),
                                         [](const PlaneController* plane) { return !plane->parentObj; });
        return leader != pile.end() ? *leader : pile.front();
    }
    return *std::min_element(pile.begin(), pile.end(),
                             [](const PlaneController* a, const PlaneController* b) {
                                 return a->gameObject->localPosition.z < b->gameObject->localPosition.z;
                             });
}

}  // namespace hangars

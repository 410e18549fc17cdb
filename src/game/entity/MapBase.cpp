/*
 * Answers the match's questions about land indices. Walking, flights and headings are looked up in
 * the constant rules::Board, while questions about planes are answered by scanning the players'
 * planes for a matching currentLandIndex. Create picks the class for a board, and InitLands must
 * then run before lands, paths and pathLength hold anything; methods that read `board` directly do
 * not depend on it. The virtual methods near the end are defaults that a map can override.
 */
#include "game/entity/MapBase.h"

#include <algorithm>
#include <cassert>

#include "game/entity/BomberLand.h"
#include "game/entity/DangerScoring.h"
#include "game/entity/Player.h"
#include "game/entity/maps/Map0.h"
#include "game/entity/maps/Map1.h"
#include "game/entity/maps/Map16.h"
#include "game/entity/maps/PlainMap.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

template <class Map>
std::unique_ptr<MapBase> Make() {
    return std::make_unique<Map>();
}

// The position in this table is the board number, so the order matters. If kBoardCount grew
// without a new entry here, the last pointers would be null and Create would call one of them.
constexpr std::array<std::unique_ptr<MapBase> (*)(), rules::kBoardCount> kMakers = {
    Make<Map0>,  Make<Map1>,  Make<Map2>,  Make<Map3>,  Make<Map4>,  Make<Map5>,
    Make<Map6>,  Make<Map7>,  Make<Map8>,  Make<Map9>,  Make<Map10>, Make<Map11>,
    Make<Map12>, Make<Map13>, Make<Map14>, Make<Map15>, Make<Map16>};

// The plain boards are all scored as if their ring were this long.
constexpr int kAssumedRingLength = 36;

}  // namespace

// The index goes through GetBoard first, so the table is indexed by the number of a board that
// exists and not by the raw mapIndex.
std::unique_ptr<MapBase> MapBase::Create(int mapIndex) { return kMakers[rules::GetBoard(mapIndex).number](); }

MapBase::MapBase(int mapIndex)
    : board(rules::GetBoard(mapIndex)), mapIndex(mapIndex), gameUtil(GameUtil::GetInstance()) {}

// Defined here, where BomberLand is a complete type, because unique_ptr needs the full type to
// delete the bombs.
MapBase::~MapBase() = default;

// Copies the tables, so that a map can alter its own lands and paths while `board` stays as it is.
void MapBase::InitLands() {
    lands = board.lands;
    paths = board.paths;
    pathLength = board.PathLength();
}

int MapBase::GetPlaneStartIndex(MyColour mColor) const {
    // A colour that has no seat falls back to land 1.
    return rules::IsSeatColour(mColor) ? board.ParkingLand(mColor, 0) : 1;
}

const Land* MapBase::GetLandAt(int index) const {
    if (lands.empty()) return nullptr;
    // Once the lands are built, the index must be one of the board's. The assert is gone in builds
    // with NDEBUG, so callers have to keep to this themselves.
    assert(board.HasLand(index));
    return &lands[index];
}

MyColour MapBase::GetLandColourAt(int index) const {
    const Land* land = GetLandAt(index);
    return land ? land->colour : MyColour::NONE;
}

BomberLand* MapBase::GetBomberLandByLandIndex(int currentLandIndex) const {
    for (const auto& bomb : bomberLands) {
        if (bomb->landID == currentLandIndex) return bomb.get();
    }
    return nullptr;
}

int MapBase::GetPathIndexByLandIndex(int colourIndex, int landIndex) const {
    // colourIndex is the numeric value of a MyColour. Before InitLands the path length is 0 and
    // the answer is -1 for every land.
    return pathLength > 0 ? board.PathPosition(static_cast<MyColour>(colourIndex), landIndex) : -1;
}

int MapBase::GetTakeOffIndex(MyColour colour, bool hasTakenOff) const {
    return hasTakenOff ? -1 : board.TakeOffLand(colour);
}

int MapBase::GetNextLandIndex(MyColour colour, int currentLandIndex, bool& isBackwarding) const {
    // The flag is set here and never cleared, so the caller starts each move with false and passes
    // the same variable for every step. A plane two steps short of the destination that moves 5
    // goes two forward, then three back.
    if (currentLandIndex == board.Destination(colour)) isBackwarding = true;
    return board.LandAfter(colour, currentLandIndex, isBackwarding ? -1 : 1);
}

int MapBase::GetLandIndexAfterMovingSpecifiedSteps(MyColour colour, bool hasTakenOff, int currentLandIndex,
                                                   int stepsToMove) const {
    // A parked plane goes to its take-off land whatever stepsToMove says.
    return hasTakenOff ? board.LandAfter(colour, currentLandIndex, stepsToMove) : board.TakeOffLand(colour);
}

int MapBase::GetLandIndexAfterJump4Steps(MyColour colour, int currentLandIndex) const {
    return board.LandAfter(colour, currentLandIndex, rules::kJumpSteps);
}

bool MapBase::CheckHasDestinationReached(const PlaneController& plane, int index) const {
    return (index >= 0 ? index : plane.currentLandIndex) == board.Destination(plane.colour);
}

int MapBase::GetRemainingStepsToWin(const PlaneController& plane) const {
    if (!plane.hasTakenOff) return board.PathLength();
    // The last position on a path is its length less one: on a path of 50 lands, position 43
    // leaves 50 - 1 - 43 = 6 steps. A land off the path has position -1 and so gives the full
    // length, the same as a parked plane.
    return board.PathLength() - 1 - board.PathPosition(plane.colour, plane.currentLandIndex);
}

MapBase::Planes MapBase::GetPlanesOnLand(const Players& players, int landIndex) const {
    return GetPlanesOnLand(players, std::vector<int>{landIndex});
}

MapBase::Planes MapBase::GetPlanesOnLand(const Players& players, const std::vector<int>& landIndex) const {
    Planes found;
    // A land listed twice yields its planes twice.
    for (const int land : landIndex) {
        for (const auto& player : players) {
            for (PlaneController* plane : player->planes) {
                if (plane && plane->currentLandIndex == land) found.push_back(plane);
            }
        }
    }
    return found;
}

MapBase::Planes MapBase::GetPlayerPlanesOnLand(const Player& player, int landIndex,
                                               const PlaneController* planeToIgnore) const {
    Planes found;
    for (PlaneController* plane : player.planes) {
        if (plane->currentLandIndex != landIndex) continue;
        // Stack mode does not look at planeToIgnore at all. Otherwise the plane is matched by its
        // index and not by its address, and a null planeToIgnore leaves nobody out.
        const bool isLeftOut =
            gameUtil.isStackMode ? plane->isMoving : planeToIgnore && plane->index == planeToIgnore->index;
        if (!isLeftOut) found.push_back(plane);
    }
    return found;
}

bool MapBase::IsPlayerPlanesFinishedMove(const Player& player) const {
    // Also true for a player without planes.
    return std::none_of(player.planes.begin(), player.planes.end(),
                        [](const PlaneController* plane) { return plane->isMoving; });
}

MapBase::Planes MapBase::GetPlanesCrashedInLandingLane(const Players& players, int targetIndex) const {
    // The flight is looked up by the land where it ends, unlike in GetIndexAfterFlying, which goes
    // by the land where it starts.
    const rules::Flight* flight = board.FlightTo(targetIndex);
    return flight ? GetPlanesOnLand(players, flight->crashLands) : Planes{};
}

float MapBase::CheckPlaneRotation(MyColour colour, int landIndex) const {
    return static_cast<float>(board.Heading(colour, landIndex));
}

int MapBase::GetIndexAfterFlying(int currentLandIndex) const {
    const rules::Flight* flight = board.FlightFrom(currentLandIndex);
    return flight ? flight->to : 0;
}

bool MapBase::IsAtFlyPoint(MyColour colour, int currentLandIndex) const {
    return board.FlightFrom(colour, currentLandIndex) != nullptr;
}

bool MapBase::IsFlyPoint(int /*destination*/) const { return false; }

bool MapBase::JustCrashed(int /*currentLandIndex*/, int /*omTargetLandIndex*/) const { return false; }

bool MapBase::PointToFlyDirection(int /*currentLandIndex*/) const { return false; }

void MapBase::SetScoreForHardMode(const Players& players, const Player& me, PlaneController& plane,
                                  int remainingSteps, bool /*willReachDestination*/) const {
    const DangerScoring scoring(plane, kAssumedRingLength, DangerScoring::Trace::On);
    // The bonus comes before the penalties because Lower has a floor: a score of 2 with one enemy
    // goes to 12 and then 9, while the other order would give 1 and then 11.
    if (DangerScoring::IsHomeward(remainingSteps)) scoring.Hurry();
    for (const int enemy : DangerScoring::EnemyLands(players, me)) scoring.AvoidLandingAheadOf(enemy);
}

}  // namespace hangars

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/MyColour.h"
#include "rules/board/Board.h"

namespace hangars {

class BomberLand;
class GameUtil;
class PlaneController;
class Player;

// The board of the match in progress, owned by the match screen. Planes keep their positions as land
// indices, and the board answers questions about those indices from its rules::Board.
class MapBase {
public:
    using Players = std::vector<std::shared_ptr<Player>>;
    using Planes = std::vector<PlaneController*>;

    // Map1 to Map16 for those numbers, and Map0 for any other.
    static std::unique_ptr<MapBase> Create(int mapIndex);
    virtual ~MapBase();

    // Builds lands, paths and bomb lands, replacing what an earlier call built.
    virtual void InitLands();
    // The first of the colour's four parking lands.
    int GetPlaneStartIndex(MyColour mColor) const;

    // Null before InitLands.
    const Land* GetLandAt(int index) const;
    MyColour GetLandColourAt(int index) const;
    BomberLand* GetBomberLandByLandIndex(int currentLandIndex) const;

    // Walking. A land that is not on the colour's path has position -1.
    int GetPathIndexByLandIndex(int colourIndex, int landIndex) const;
    // -1 once the plane has taken off.
    int GetTakeOffIndex(MyColour colour, bool hasTakenOff) const;
    // Sets isBackwarding when the step turns back at the destination.
    int GetNextLandIndex(MyColour colour, int currentLandIndex, bool& isBackwarding) const;
    int GetLandIndexAfterMovingSpecifiedSteps(MyColour colour, bool hasTakenOff, int currentLandIndex,
                                              int stepsToMove) const;
    int GetLandIndexAfterJump4Steps(MyColour colour, int currentLandIndex) const;
    // A negative index stands for the land that the plane is on.
    bool CheckHasDestinationReached(const PlaneController& plane, int index) const;
    int GetRemainingStepsToWin(const PlaneController& plane) const;

    // Planes come land by land, then in the order of the seats and of their planes.
    Planes GetPlanesOnLand(const Players& players, int landIndex) const;
    Planes GetPlanesOnLand(const Players& players, const std::vector<int>& landIndex) const;
    // In stack mode this leaves out the moving planes in place of planeToIgnore.
    Planes GetPlayerPlanesOnLand(const Player& player, int landIndex,
                                 const PlaneController* planeToIgnore = nullptr) const;
    bool IsPlayerPlanesFinishedMove(const Player& player) const;

    // The planes that a flight to targetIndex sends home on its way.
    Planes GetPlanesCrashedInLandingLane(const Players& players, int targetIndex) const;
    // The heading of a resting plane: degrees counter-clockwise, with 0 facing up the board.
    float CheckPlaneRotation(MyColour colour, int landIndex) const;
    // 0 for a land that is no fly point.
    int GetIndexAfterFlying(int currentLandIndex) const;
    bool IsAtFlyPoint(MyColour colour, int currentLandIndex) const;
    // Whether the computer's estimate treats the land as a fly point; only the classic board has such lands.
    virtual bool IsFlyPoint(int destination) const;
    virtual bool JustCrashed(int currentLandIndex, int omTargetLandIndex) const;
    // Adjusts the score of a plane of `me` for the dangers around it.
    virtual void SetScoreForHardMode(const Players& players, const Player& me, PlaneController& plane,
                                     int remainingSteps, bool willReachDestination) const;
    // Whether a plane that steps off this land first turns towards the next one.
    virtual bool PointToFlyDirection(int currentLandIndex) const;

    const rules::Board& board;
    int mapIndex;
    std::vector<Land> lands;
    float unitWidth = rules::kGridUnit;
    float ceterYOffset = 0;
    float planeStackOffset = 4.048071f;  // Between the planes of a stack, in board units.
    // How far the camera may move at full zoom: lowest x, highest x, lowest y, highest y.
    std::array<int, 4> boundaryAfterZoom = {-160, 160, -103, 216};
    std::array<std::vector<int>, rules::kColourCount> paths;
    int pathLength = 0;
    std::vector<std::unique_ptr<BomberLand>> bomberLands;
    int bombTimeToExplode = 3;

protected:
    static constexpr std::array<int, 4> kCentredBoundary = {-160, 160, -160, 160};

    explicit MapBase(int mapIndex);

    GameUtil& gameUtil;
};

}  // namespace hangars

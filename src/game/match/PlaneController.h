#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Required.h"
#include "rules/MyColour.h"

namespace hangars {

class GameBoardController;
class GameUtil;
class MapBase;
class Player;
class SpriteRenderer;
class Tween;

// One plane of a seat. It walks its colour's path, settles what happens where it lands and tells the match
// screen when the move is over. The scene owns it, under the board; its Player lists it.
class PlaneController : public Component {
public:
    static constexpr const char* kTag = "Plane";

    // From the plane's template.
    MyColour colour = MyColour::NONE;
    Required<SpriteRenderer> spriteRenderer{this, "spriteRenderer"};
    std::string spriteWon;
    Required<GameBoardController> gameController{this, "gameController"};  // Init sets it again.

    int index = 0;  // Among the seat's planes.
    int homeLandIndex = 0;
    int currentLandIndex = -1;  // A moving plane already counts as standing on its next land.
    bool hasTakenOff = false;
    bool hasReachedDestination = false;

    // Stack mode only. The planes on a land form a chain, in which each follows its parent.
    PlaneController* parentObj = nullptr;
    PlaneController* childObj = nullptr;
    bool isMoving = false;

    // What GetLandIndexAfterMoving foresees, and the score that the computer player makes of it.
    int stepsCanMove = 0;
    int canStacks = 0;
    int eatenPlaneCount = 0;
    bool willReachDestination = false;
    int score = 0;

    void Awake() override;

    // Set-up for a new game.
    void Init(GameBoardController* controller, MapBase* board, int planeIndex, int homeLand, int currentLand,
              MyColour planeColour, bool online);
    // Set-up ahead of RestoreFromSave.
    void Init(GameBoardController* controller, MapBase* board, int planeIndex, bool online);
    void InitPlaneSpeed(bool online);
    void UpdatePlaneSpeed(int speed);
    void PlacePlane(Player& player);

    bool CanMove(int rolledNumber) const;
    bool IsOnTheWay() const { return hasTakenOff && !hasReachedDestination; }
    bool NotifyMovementEnded() const { return notifyMovementEnded; }

    // Plays a whole roll. In stack mode the planes behind this one follow by themselves.
    void Move(int steps);
    Routine DelayMove(int steps);
    void DelayStackedMove(int steps);
    // A caller that sends the plane home first adds the flight to GameUtil::planesFlyingCount.
    void FlyBackHome(bool hasFinished, bool isResign);
    void OnResign();
    void ResetPlaneStacking(Player& player);

    // The computer player's estimate of a move. It leaves out bombs and blocking stacks.
    int GetLandIndexAfterMoving(int steps);
    int BringOthersHomeCount(int comingLandIndex) const;
    bool WillBringOthersHome(int comingLandIndex) const;

    std::string ToSaveString() const;
    void RestoreFromSave(Player& player, const std::vector<Ref<PlaneController>>& planes,
                         const std::string& dataStr, const std::string& positionStr);

private:
    static constexpr Vec2 kHangarTapArea{130, 130};
    static constexpr Vec2 kFlyingTapArea{140, 100};
    static constexpr const char* kFollowRoutine = "DelayStackedMove";

    // Walking and landing.
    Routine DelayStackedMoveConroutine(int steps);
    void MoveAStep();
    void TakeOff();
    void MoveAnimEndDelegate();
    void FollowCapturingLeader();
    void FlyAcross();
    void Jump();
    void Finish();
    void Rest();
    void Leap(int landIndex, int sound, float seconds);
    Routine PlaneMoveEndDelay(float seconds);

    // Sending planes home.
    bool HasBombed();
    Routine Blast(std::vector<int> killLands);
    bool HasCrashed();
    bool CheckCrashingInLandingLane();
    Routine DelayFlyBackHome(std::vector<PlaneController*> planesCrashing);
    Routine ResetDepthDelay();
    void ShootDown(PlaneController& victim);
    void Explode(int landIndex);
    void LandInHangar();
    Routine ReportFlightHome();

    // Stacks.
    void CheckPlaneStacking(Player& player, bool isInitialChecking);
    Vec2 SetPlaneOffsetsByMyLocation(int placeInPile) const;
    void TranslateOnStacking(int placeInPile, int pileSize, bool atOnce);
    void Lead(PlaneController& follower);
    void LeaveChain();

    // The plane on the screen.
    Vec2 LandPosition(int landIndex) const;
    void PutOn(int landIndex);
    Tween& Travel(int landIndex, float seconds);
    Tween& Glide(Vec3 to, float seconds);
    void StopGliding();
    void RotatePlane();
    void RotateToTarget(int currenIndex, int targetIndex);
    void SetTapArea(Vec2 size);

    GameUtil* gameUtil = nullptr;
    MapBase* map = nullptr;
    bool isOnline = false;

    // The move under way.
    int stepsToMove = 0;
    bool hasJumped = false;
    bool isBackwarding = false;
    bool notifyMovementEnded = false;
    bool hasParentCrash = false;  // The plane ahead captured where it landed, which ends this move too.
    Ref<Tween> glide_;

    float takeOffTime = 0;
    float planeMoveTime = 0;
    float flyTime = 0;
    float jumpTime = 0;
    float flyHomeTime = 0;
    float stackingTime = 0;
    float followDelayTime = 0;
};

}  // namespace hangars

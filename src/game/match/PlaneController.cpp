/*
 * Sets a plane up for a new or a saved game, writes its saved text, and supplies the small moves
 * that walking, capturing and stacking build on. Awake and then Init must come first, because
 * placing and restoring use the services and the map that they store. PlacePlane then puts the
 * plane on its land and joins it to a pile. During play Travel changes currentLandIndex and
 * returns the running tween, to which callers attach what follows, while Glide keeps to one tween
 * at a time.
 */
#include "game/match/PlaneController.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "game/entity/Fields.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/NumberText.h"

namespace hangars {
namespace {

constexpr int kFastSpeed = 1;
constexpr float kFastTimeFactor = 0.7F;
constexpr char kNoLink = '9';

// One digit per link, so an index must stay below 9, the mark for no plane: index 2 gives '2',
// null gives '9'.
char LinkDigit(const PlaneController* plane) {
    return plane ? static_cast<char>('0' + plane->index) : kNoLink;
}

}  // namespace

void PlaneController::Awake() { gameUtil = &GameUtil::GetInstance(); }

void PlaneController::Init(GameBoardController* controller, MapBase* board, int planeIndex, int homeLand,
                           int currentLand, MyColour planeColour, bool online) {
    Init(controller, board, planeIndex, online);
    homeLandIndex = homeLand;
    currentLandIndex = currentLand;
    colour = planeColour;
    // currentLand is only recorded here; PlacePlane is what shows the plane there.
    PutOn(homeLandIndex);
    SetTapArea(kHangarTapArea);
    // Blue's board is about to be turned upside down.
    if (isOnline && gameUtil->GetMyColour() == MyColour::BLUE) gameObject->localAngle = 180;
}

void PlaneController::Init(GameBoardController* controller, MapBase* board, int planeIndex, bool online) {
    gameController = controller;
    map = board;
    index = planeIndex;
    isOnline = online;
    InitPlaneSpeed(isOnline);
}

void PlaneController::InitPlaneSpeed(bool online) {
    UpdatePlaneSpeed(online ? kFastSpeed : LocalSaveUtil::GetInt(LocalSaveUtil::Speed, 0));
}

void PlaneController::UpdatePlaneSpeed(int speed) {
    // Working from the GameUtil constants each time keeps repeated calls from compounding: fast is
    // 0.7 of the normal time, never 0.49.
    const float factor = speed == kFastSpeed ? kFastTimeFactor : 1;
    takeOffTime = GameUtil::TakeOffTime * factor;
    planeMoveTime = GameUtil::PlaneMoveTime * factor;
    flyTime = GameUtil::FlyTime * factor;
    jumpTime = GameUtil::JumpTime * factor;
    flyHomeTime = GameUtil::FlyHomeTime * factor;
    stackingTime = GameUtil::StackingTime * factor;
    followDelayTime = GameUtil::FollowDelayTime * factor;
}

void PlaneController::PlacePlane(Player& player) {
    // Stacking adds its offset to the present position, so the plane must first stand exactly on
    // its land.
    PutOn(currentLandIndex);
    if (IsOnTheWay()) {
        RotatePlane();
        CheckPlaneStacking(player, /*isInitialChecking=*/true);
    } else {
        gameObject->SetAngle(0);
    }
}

bool PlaneController::CanMove(int rolledNumber) const {
    const Player* current = gameController->currentPlayer;
    return current && current->colour == colour && !hasReachedDestination &&
           (hasTakenOff || gameUtil->IsTakeOffNum(rolledNumber));
}

std::string PlaneController::ToSaveString() const {
    std::string text = std::to_string(homeLandIndex) + '#' + Flag(hasTakenOff) + Flag(hasReachedDestination);
    if (gameUtil->isStackMode) text += {LinkDigit(parentObj), LinkDigit(childObj)};
    return text;
}

// The saved links are not needed: placing a plane chains its whole pile again, in plane order.
void PlaneController::RestoreFromSave(Player& player, const std::vector<Ref<PlaneController>>& /*planes*/,
                                      const std::string& dataStr, const std::string& positionStr) {
    const std::vector<std::string> parts = SplitFields(dataStr);
    // Text without exactly two fields, or an empty position, leaves the plane as it was.
    if (parts.size() != 2 || positionStr.empty()) return;

    homeLandIndex = ParseWholeNumber(parts[0]).value_or(0);
    // The link digits of stack mode may follow the two flags and are not read.
    if (const std::string& flags = parts[1]; flags.size() >= 2) {
        hasTakenOff = flags[0] == Flag(true);
        hasReachedDestination = flags[1] == Flag(true);
    }
    SetTapArea(hasTakenOff ? kFlyingTapArea : kHangarTapArea);
    currentLandIndex = ParseWholeNumber(positionStr).value_or(0);
    PlacePlane(player);
    if (hasReachedDestination) spriteRenderer->sprite = spriteWon;
}

Vec2 PlaneController::LandPosition(int landIndex) const {
    const Land& land = *map->GetLandAt(landIndex);
    return {land.x, land.y};
}

void PlaneController::PutOn(int landIndex) {
    gameObject->localPosition = Vec3(LandPosition(landIndex), gameObject->localPosition.z);
}

// currentLandIndex changes before the glide begins, so a caller that needs the old land, as for
// RotateToTarget, must use it first. On a rejoin the glide takes no time.
Tween& PlaneController::Travel(int landIndex, float seconds) {
    currentLandIndex = landIndex;
    return Glide(Vec3(LandPosition(landIndex), gameObject->localPosition.z),
                 gameUtil->isRejoin ? 0 : seconds);
}

Tween& PlaneController::Glide(Vec3 to, float seconds) {
    StopGliding();
    glide_ = &tween::MoveLocal(*gameObject, to, seconds);
    return *glide_;
}

// A plane that is sent home in mid-air must not go on to land where it was heading.
void PlaneController::StopGliding() {
    if (glide_) glide_->Kill();
}

void PlaneController::RotatePlane() {
    gameObject->localAngle = map->CheckPlaneRotation(colour, currentLandIndex);
}

// In the board's own frame, so that it holds whichever way an online match has turned the board.
void PlaneController::RotateToTarget(int currenIndex, int targetIndex) {
    // With no distance atan2 would give 0 and turn the plane to -90.
    if (currenIndex == targetIndex) return;
    const Vec2 way = LandPosition(targetIndex) - LandPosition(currenIndex);
    // Angle 0 points up the board while atan2 counts from the right, hence the 90: a land straight
    // above gives 90 - 90 = 0.
    gameObject->localAngle = Degrees(std::atan2(way.y, way.x)) - 90;
}

void PlaneController::SetTapArea(Vec2 size) { gameObject->Get<Collider2D>()->size = size; }

}  // namespace hangars

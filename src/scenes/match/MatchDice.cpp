#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/physics/FixedBox.h"
#include "engine/physics/RigidBody.h"
#include "game/match/PageDrop.h"
#include "game/match/dice/Dice3DController.h"
#include "game/match/dice/DiceDragController.h"
#include "game/match/dice/DiceDragThrowController.h"
#include "game/match/dice/DiceDragThrowGrpController.h"
#include "game/match/dice/GroundTriggerController.h"
#include "game/match/dice/Tutorial3DDiceController.h"
#include "game/services/GameUtil.h"
#include "scenes/match/DieRenderer.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

// The dice tables are laid out in units of their own, of which a die is 120 wide.
constexpr float kUnitsPerMetre = 240;
constexpr float kDesignUnitsPerUnit = 0.84F;  // At the height where a throw begins.
constexpr float kCameraHeight = 1700;         // Above that.
constexpr float kFloorZ = Die3D::kStartDepth + 130;

// The tables' walls. A die thrown from the top needs more room than the board.
constexpr float kSideX = 385;
constexpr float kBottomY = -500;
constexpr float kBoardTopY = 440;
constexpr float kDualTopY = 630;
constexpr float kThickness = 1000;
constexpr float kLength = 8000;
constexpr float kTriggerHeight = 12;

// The match screen fits the camera's viewport to the device. This then aims the camera so that the die that
// waits to be thrown hangs where the dice button would be.
class DiceCameraAim final : public Component {
public:
    DiceCameraAim(const Camera& camera, const GameObject& diceArea) : camera_(camera), diceArea_(diceArea) {}

    void Start() override {
        const Vec2 target = Camera::Showing(diceArea_)->WorldToScreen(diceArea_.Position());
        const Screen& screen = Screen::Get();
        const float offset =
            (target.y - camera_.ScreenRect().Centre().y) * screen.DesignSize().y / screen.Size().y;
        gameObject->localPosition.y = DiceDragThrowController::kBottomY - offset / kDesignUnitsPerUnit;
    }

private:
    const Camera& camera_;
    const GameObject& diceArea_;
};

FixedBox& Box(GameObject& parent, std::string name, Vec3 centre, Vec3 size) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.localPosition = centre;
    auto& box = object.Add<FixedBox>();
    box.size = size;
    return box;
}

// Its inner face lies at `face`. It is slippery, so that a die does not come to rest leaning on it.
GameObject& Wall(GameObject& parent, std::string name, Vec2 face) {
    const Vec2 outwards = face / Length(face);
    const Vec3 size(face.x == 0 ? Vec2(kLength, kThickness) : Vec2(kThickness, kLength), kLength);
    FixedBox& wall = Box(parent, std::move(name), {face + outwards * (kThickness / 2), kFloorZ}, size);
    wall.friction = 0;
    return *wall.gameObject;
}

struct Table {
    GameObject& root;
    FixedBox& ground;
    GroundTriggerController& trigger;
    GameObject& bottomWall;
};

Table BuildTable(GameObject& parent, std::string name, Vec2 parkedAt, float topY) {
    GameObject& root = parent.CreateChild(std::move(name), parkedAt);
    FixedBox& volume = Box(root, "GroundTrigger", {0, 0, kFloorZ}, {kLength, kLength, 2 * kTriggerHeight});
    volume.isTrigger = true;
    auto& trigger = volume.gameObject->Add<GroundTriggerController>();
    trigger.volume = &volume;

    Wall(root, "wall_left", {-kSideX, 0});
    Wall(root, "wall_right", {kSideX, 0});
    Wall(root, "wall_top", {0, topY});
    GameObject& bottomWall = Wall(root, "wall_bot", {0, kBottomY});
    bottomWall.SetActive(false);  // Until the HUD has chosen its set.
    return {root, Box(root, "Ground", {0, 0, kFloorZ + kThickness / 2}, {kLength, kLength, kThickness}),
            trigger, bottomWall};
}

template <class Controller>
Controller& BuildDie(MatchScene& match, const Table& table, GameObject& diceArea, std::string name) {
    GameObject& object = table.root.CreateChild(std::move(name), {Dice3DController::kParkingX, 0});
    auto& die = object.Add<Controller>();
    die.gameBoardController = &match.controller;
    die.guiHUDGO = &diceArea;
    die.guiHUDGOTop = match.topDiceArea;
    die.ground = &table.ground;
    die.groundTrigger = &table.trigger;
    die.dice = &object.Add<RigidBody>();
    die.dice->unitsPerMetre = kUnitsPerMetre;
    object.Add<DieRenderer>(die, kFloorZ);

    const float half = die.dice->halfExtent;
    table.trigger.faceTriggerObject = {{half, 0, 0},  {-half, 0, 0}, {0, half, 0},
                                       {0, -half, 0}, {0, 0, half},  {0, 0, -half}};
    return die;
}

Camera& BuildCamera(Scene& scene, const GameObject& diceArea) {
    GameObject& root = scene.CreateRoot("Dice3D");
    root.localScale = Vec3(1 / Screen::Get().DesignUnitsPerWorldUnit());

    auto& camera = root.CreateChild("Camera3D").Add<Camera>();
    camera.gameObject->localPosition.z = Die3D::kStartDepth - kCameraHeight;
    camera.content = &root;
    camera.depth = kDiceCameraDepth;
    camera.isOrthographic = false;
    camera.fieldOfView =
        2 * Degrees(std::atan(theme::ScreenSize().y / 2 / kDesignUnitsPerUnit / kCameraHeight));
    camera.gameObject->Add<DiceCameraAim>(camera, diceArea);
    return camera;
}

void BuildThrowDice(MatchScene& match, const Table& table, GameObject& diceArea, float topLift) {
    auto& group = table.root.Add<DiceDragThrowGrpController>();
    auto& bottom = BuildDie<DiceDragThrowController>(match, table, diceArea, "ThrowDie");
    auto& top = BuildDie<DiceDragThrowController>(match, table, diceArea, "ThrowDieTop");
    group.gameBoardController = &match.controller;
    group.diceDragThrowController = top.OtherDice = &bottom;
    group.diceDragThrowController2 = bottom.OtherDice = &top;
    top.ID = 2;
    top.topLift = topLift;
    for (DiceDragThrowController* die : {&bottom, &top}) {
        die->dice3DCamera = match.controller.Camera3D;
        die->damper = 2;
        die->attachToCenterOfMass = true;
    }
}

void BuildFlick(MatchScene& match) {
    auto& flick = match.board.Add<DiceDragController>();
    flick.gameBoardController = &match.controller;
    flick.guiCamera = match.hudScreen.Get<Camera>();
    match.hud.diceDragController = &flick;

    // The drag stretches it to nine times its length in world units, so that it ends at the pointer.
    const float length = Screen::Get().DesignUnitsPerWorldUnit() / 9;
    auto& arrow = theme::Sprite(match.hudScreen, "ImgFlick", {.sprite = "flick_arrow", .size = {72, length}});
    arrow.pivot = {0.5F, 0};
    arrow.gameObject->depth = 1;
    arrow.gameObject->SetActive(false);
    match.hud.btnDiceImgBubble = &arrow;
}

// On the dialogs' screen, which lies above the dice, with the fingertip on the die.
void BuildThrowHint(MatchScene& match, const GUIHUD::WidgetSet& set, float drop) {
    const Vec2 button = set.root->localPosition + set.diceArea->localPosition - Vec3(0, drop, 0);
    GameObject& hint =
        match.dialogScreen.CreateChild("Tutorial3DDice", button - Vec2(Tutorial3DDiceController::kOnTheDie));
    auto& finger = theme::Sprite(hint, "ImgFinger", {.sprite = "finger-hold-1"});
    finger.pivot = {0.4F, 1};
    hint.Add<Tutorial3DDiceController>().ImgFinger = &finger;
    hint.SetActive(false);
    match.hud.tutorial3DDice = &hint;
}

}  // namespace

void BuildDice3D(MatchScene& match) {
    GameBoardController& controller = match.controller;
    const GameUtil& gameUtil = GameUtil::GetInstance();
    const GUIHUD::WidgetSet& set = gameUtil.isOnline ? match.hud.onlineUI : match.hud.localUI;
    controller.Camera3D = &BuildCamera(match.scene, *set.diceArea);
    GameObject& root = *controller.Camera3D->content;

    const Table normal = BuildTable(root, "NormalDice", {Dice3DController::kParkingX, 0}, kBoardTopY);
    controller.normalDice = &normal.root;
    controller.dice3DController = &BuildDie<Dice3DController>(match, normal, *set.diceArea, "Die");
    match.hud.normalDiceWall = &normal.bottomWall;

    // The camera follows the lower button down a tall screen, so the top die rises to stay on its own.
    const float drop = gameUtil.isOnline ? 0 : PageDrop(gameUtil);
    const float topLift = drop / kDesignUnitsPerUnit;
    const bool mayHaveDualDice = !gameUtil.isOnline && gameUtil.IsTallerThaniPhone4();
    const Table thrown = BuildTable(root, "DragDice", {-Dice3DController::kParkingX, 0},
                                    mayHaveDualDice ? kDualTopY + topLift : kBoardTopY);
    controller.dragDice = &thrown.root;
    match.hud.diceWall = &thrown.bottomWall;

    BuildThrowDice(match, thrown, *set.diceArea, topLift);
    BuildFlick(match);
    BuildThrowHint(match, set, drop);
}

}  // namespace hangars::scenes

/*
 * Assembles the match scene: screens and cameras first, then the controller and HUD, then the
 * pieces that fill them. The board and the effects each get a world of their own with a camera,
 * while the HUD and dialogs are plain screens. References to these parts travel in one MatchScene,
 * which the Build functions take in turn. Their order matters, as later ones use what earlier ones
 * have put there.
 */
#include "scenes/match/GameBoardScene.h"

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/sound/AudioSource.h"
#include "game/services/BackgroundReporter.h"
#include "scenes/common/CommonScreens.h"
#include "scenes/match/ChatAndThrows.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr float kCameraDistance = 100;

// A root in design units, with a camera that shows one child of it in the board's place on the screen. The
// match screen then fits that place to the device.
Camera& BuildBoardView(Scene& scene, const std::string& name, int depth) {
    GameObject& root = scene.CreateRoot(name + "View");
    // Lets everything below the root be placed in design units.
    root.localScale = Vec3(1 / Screen::Get().DesignUnitsPerWorldUnit());

    auto& camera = root.CreateChild(name + "Camera").Add<Camera>();
    camera.gameObject->localPosition.z = -kCameraDistance;
    camera.content = &root.CreateChild(name);
    camera.depth = depth;
    // The viewport is given as fractions of the screen, across its full width. If the board were
    // half the design height and centred, height would be 0.5 and the lower edge 0.5 - 0.25 =
    // 0.25.
    const float height = kBoardSize / Screen::kDesignHeight;
    camera.viewport = {0, 0.5F + kOnlineBoardY / Screen::kDesignHeight - height / 2, 1, height};
    return camera;
}

// The effects are listed by path for the controller, while the looping music is the clip of its
// one AudioSource. Nothing starts to play here.
void AddSounds(GameBoardController& controller) {
    for (const char* name : {"Move", "RollDice", "Rolled6", "Rolled6x3", "Crashed", "TakeOff", "Jump4",
                             "FlyAcross", "WinFlyHome"}) {
        controller.soundEffects.push_back({std::string("Audio/Board/") + name});
    }
    controller.audioSource = &controller.gameObject->Add<AudioSource>();
    controller.audioSource->clip = "Audio/Music";
    controller.audioSource->loop = true;
}

}  // namespace

void BuildGameBoardScene(Scene& scene) {
    theme::Sky(scene.CreateScreen("Backdrop", kSkyCameraDepth));
    Camera& boardCamera = BuildBoardView(scene, "GameBoard", kBoardCameraDepth);
    Camera& effectsCamera = BuildBoardView(scene, "Effects", kEffectsCameraDepth);
    GameObject& hudScreen = scene.CreateScreen("Hud", kHudCameraDepth);
    GameObject& dialogScreen = scene.CreateScreen("Dialogs", kDialogCameraDepth);

    // The match screen comes first: the online driver's first frame needs the board that its own has made.
    auto& controller = hudScreen.CreateChild("GameBoardController").Add<GameBoardController>();
    // A local that ends with this function. Callbacks and components that live on must refer to
    // the parts it names, not to `match` itself.
    MatchScene match{.scene = scene,
                     .controller = controller,
                     .hud = hudScreen.CreateChild("GUIHUD").Add<GUIHUD>(),
                     .board = *boardCamera.content,
                     .effects = *effectsCamera.content,
                     .hudScreen = hudScreen,
                     .dialogScreen = dialogScreen,
                     .dialogBackground = BuildDialogBackground(dialogScreen)};

    controller.mainCamera = &boardCamera;
    controller.particleCamera = &effectsCamera;
    controller.dialogParent = &dialogScreen;
    controller.dialogMessage = &BuildMessageBox(dialogScreen, match.dialogBackground);
    controller.guiGate = &BuildGate(dialogScreen);
    controller.diceRedMaterial = theme::kRed;
    controller.diceYellowMaterial = theme::kYellow;
    controller.diceBlueMaterial = theme::kBlue;
    controller.diceGreenMaterial = theme::kGreen;
    AddSounds(controller);
    scene.CreateRoot("BackgroundReporter").Add<BackgroundReporter>();

    BuildBoard(match);
    BuildHud(match);
    BuildDice3D(match);
    BuildEffects(match);
    // The chat and the thrown items further down rely on these panels, so they cannot move above
    // this call.
    BuildSeatPanels(match);
    BuildPlayerCards(match);
    BuildChat(match);
    BuildChatExtras(match);
    BuildMatchPrompts(match);
    BuildThrowItems(match);
    BuildPauseDialog(match);
    BuildResultDialog(match);
    BuildPlayerWinDialog(match);
    PreloadArt(match);
    PrepareLetters(match);
}

}  // namespace hangars::scenes

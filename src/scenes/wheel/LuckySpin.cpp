/*
 * Puts the wheel scene together from the outside in: a sky backdrop, the UIManager with the two
 * screen templates it can build from, the audio object, the scene component, and a front screen
 * over the rest for effects and the message dialog. The builders create objects and then store
 * pointers to them in the controllers' public fields, so this is where the controllers get to know
 * their parts. GameManager comes near the end and receives the effects, the dialog and the server
 * controller.
 */
#include "scenes/wheel/LuckySpin.h"

#include "engine/ParticleSystem.h"
#include "engine/sound/AudioSource.h"
#include "game/wheel/AudioController.h"
#include "game/wheel/DialogMessage.h"
#include "game/wheel/EffectController.h"
#include "game/wheel/GLOBALCONST.h"
#include "game/wheel/GameManager.h"
#include "game/wheel/LuckySpinScene.h"
#include "game/wheel/LuckyWheelSFSController.h"
#include "game/wheel/UIManager.h"
#include "scenes/theme/Theme.h"
#include "scenes/wheel/WheelScreens.h"
#include "ui/Navigator.h"

namespace hangars::scenes {
namespace {

constexpr int kScreensCameraDepth = 1;
// Above the screens' camera, so that confetti, coins and the dialog appear in front of the wheel.
constexpr int kFrontCameraDepth = 2;
constexpr int kSoundSources = 4;

// The roots of the screens are the manager's children, so that they last as long as its list of them.
void BuildManager(Scene& scene) {
    // The manager's own TemplatePath makes the key, so the path under which a template is
    // registered follows the manager's naming.
    scene.RegisterTemplate(UIManager::TemplatePath(GLOBALCONST::UILuckyWheelScene), BuildFairground);
    scene.RegisterTemplate(UIManager::TemplatePath(GLOBALCONST::UISpinningWheel), BuildSpinningWheel);

    GameObject& screen = scene.CreateScreen("UIManager", kScreensCameraDepth);
    auto& manager = screen.Add<UIManager>();
    manager.UICamRoot = &screen.CreateChild("UICamRoot");
    manager.UIRoot = &screen.CreateChild("UIRoot");
    manager.m_EventSystem = &screen.Add<ui::Navigator>();
}

void BuildAudio(GameObject& object) {
    auto& audio = object.Add<AudioController>();
    audio.bgms = {{.name = "Music", .audioClip = "Audio/Music"}};
    // The names of the effects are the controller's constants, so a rename there carries over to
    // this table.
    audio.soundEffects = {{.name = AudioController::kTick, .audioClip = "Audio/Wheel/Tick"},
                          {.name = AudioController::kPrize, .audioClip = "Audio/Wheel/Prize"}};
    audio.bgmSource = &object.Add<AudioSource>();
    audio.bgmSource->loop = true;
    // The effects get sources of their own, because the one for the music is set to loop.
    for (int i = 0; i < kSoundSources; ++i) audio.sfxSources.push_back(&object.Add<AudioSource>());
}

EffectController& BuildEffects(GameObject& screen) {
    const Vec2 size = theme::ScreenSize();
    // Directions are in degrees with 90 straight up, so 250 to 290 is downwards with a spread of
    // 20 to either side.
    const ParticleSystem::Settings confetti{
        .sprite = "wheel/confetti",
        .colours = {theme::kRed, theme::kYellow, theme::kBlue, theme::kGreen, theme::kOrange, theme::kWhite},
        .burst = 30,
        .perSecond = 70,
        .duration = -1,
        .area = {size.x, 40},
        .lifetime = {1.8F, 2.6F},
        .size = {18, 30},
        .direction = {250, 290},
        .speed = {150, 420},
        .spin = {-400, 400},
        .gravity = {0, -160}};
    ParticleSystem::Settings coins{.sprite = "coin",
                                   .burst = 4,
                                   .perSecond = 12,
                                   .duration = -1,
                                   .lifetime = {1, 1.3F},
                                   .size = {34, 54},
                                   .speed = {560, 860},
                                   .spin = {-240, 240},
                                   .gravity = {0, -1100}};

    auto& controller = screen.CreateChild("EffectController").Add<EffectController>();
    // The emitter sits 20 units above the top edge of the screen. The list ends up as confetti,
    // left fountain, right fountain.
    controller.effects = {
        &screen.CreateChild("Confetti", {0, size.y / 2 + 20}).Add<ParticleSystem>(confetti)};
    // From the sack and the gift, where they do not hide the winning slice.
    for (const float side : {-1.F, 1.F}) {
        // Each fountain leans towards the middle: the left one (side -1) throws between 76 and 96
        // degrees, the right one between 84 and 104. The settings are shared, and the direction is
        // the one field that changes per pass.
        coins.direction = {80 + side * 4, 100 + side * 4};
        // The sack and the gift are placed from the hub, but this screen is measured from its
        // centre, so the hub's height has to be added. Moving either of them in BuildFrame means
        // moving its fountain here.
        GameObject& fountain = screen.CreateChild("CoinFountain", {side * 235, WheelHubHeight() - 210});
        controller.effects.push_back(&fountain.Add<ParticleSystem>(coins));
    }
    return controller;
}

DialogMessage& BuildMessage(GameObject& screen) {
    const theme::DialogParts parts = theme::Dialog(screen, "DialogMessage", {"wheel_title", {540, 380}});
    auto& dialog = parts.root.Add<DialogMessage>();
    dialog.goBlackCurtain = &theme::Dim(screen, "BlackCurtain");
    dialog.txtMessage = &theme::Label(parts.body, "LblMessage",
                                      {.at = {0, 44}, .fontSize = 28, .width = parts.bodySize.x, .lines = 3});
    // The handler holds a reference to the dialog component, which therefore has to live as long
    // as the button.
    dialog.goBtnClose = theme::Button(parts.body, "BtnClose", {.text = "back", .at = {0, -80}}, [&dialog] {
                            dialog.BtnCloseClicked();
                        }).gameObject;
    return dialog;
}

}  // namespace

void BuildLuckySpinScene(Scene& scene) {
    theme::Sky(scene.CreateScreen("Backdrop"));
    BuildManager(scene);
    BuildAudio(scene.CreateRoot(AudioController::kTypeName));
    scene.CreateRoot("LuckySpinScene").Add<LuckySpinScene>();

    GameObject& front = scene.CreateScreen("Front", kFrontCameraDepth);
    // The three pointers are filled in after Add has returned, so GameManager's constructor cannot
    // use them.
    auto& manager = scene.CreateRoot(GameManager::kObjectName).Add<GameManager>();
    manager.effectController = &BuildEffects(front);
    manager.dialogMessage = &BuildMessage(front);
    manager.luckyWheelSFSController =
        &scene.CreateRoot(LuckyWheelSFSController::kObjectName).Add<LuckyWheelSFSController>();
}

}  // namespace hangars::scenes

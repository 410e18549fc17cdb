/*
 * Assembles the game on an offscreen display and plays local matches on it without a person. The
 * constructor installs the sound, platform and scenes before it opens the menu, since loading a
 * scene relies on them. From then on frames pass through Step, which draws some of them and
 * reports the time of each. PlayToTheEnd looks at the state of the match and answers it with taps
 * and drags, as a player would.
 */
#include "DesktopGame.h"

#include "Samples.h"
#include "bare/FinishDrawing.h"
#include "engine/Clock.h"
#include "engine/Service.h"
#include "engine/draw/Display.h"
#include "engine/draw/Pictures.h"
#include "engine/sound/MixerSound.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "rules/board/Board.h"
#include "scenes/Scenes.h"
#include "ui/Localization.h"

namespace hangars::bench {
namespace {

constexpr int kClosedPort = 1;
constexpr double kLongestMatchSeconds = 2 * 3600;
constexpr double kThinkingSeconds = 0.5;
constexpr double kResultSeconds = 3;

}  // namespace

DesktopGame::DesktopGame(const Options& options, const std::string& dataFolder)
    : EngineDriver({.width = options.width, .height = options.height}) {
    canvas_ = &OwnDisplay().BeginFrame(Pictures::Get(), Fonts::Get());
    ProvideService<Sound>(std::make_unique<MixerSound>(Use().AssetFolder() + "/sounds")).Open();

    platform::Settings settings;
    settings.server.port = kClosedPort;
    settings.server.httpPort = kClosedPort;
    platform::Platform::Install(platform::MakeDesktopPlatform(settings, dataFolder));
    scenes::Install();
    ui::Localization::Get().SetLanguage(options.language);
    OpenMenu();
}

// The time covers events, game logic and, where one is due, the picture. While there is no picture
// to draw the count keeps growing, so the first frame that has one is drawn.
void DesktopGame::Step() {
    const Stopwatch frame;
    OwnDisplay().PollEvents();
    EngineDriver::Step();
    if (++framesSincePicture_ >= framesPerPicture && Use().HasPicture()) Draw();
    if (onFrame) onFrame(frame.Milliseconds());
}

void DesktopGame::Draw() {
    framesSincePicture_ = 0;
    Use().Draw(OwnDisplay());
    OwnDisplay().Present();
    FinishDrawing();
}

void DesktopGame::OpenBoard(const LocalSetup& setup) {
    setup.Apply();
    GameUtil::GetInstance().GoToGameBoardScene();
    ShowLoadedScene();
    // The match controller belongs to the loaded scene, so the die can be changed only now.
    if (!dice3D) return;
    // As the pause dialog would change it.
    auto& match = The<GameBoardController>();
    match.isDice3D = true;
    match.dice3DType = *dice3D;
    match.RefreshDice3DObject();
}

// Needs `dice3D` to be set; PlayToTheEnd checks it first.
void DesktopGame::RollDice3D() {
    const Vec2 middle = Vec2(OwnDisplay().Size()) / 2.F;
    switch (*dice3D) {
        case Dice3DType::Shake:
            return Tap("BtnDice");
        case Dice3DType::Drag: {
            const Vec2 button = PlaceOf(Find("BtnDice"));
            return Drag(button, button + Vec2(-200, 200));
        }
        case Dice3DType::Throw:
            return Drag(PlaceOf(Find("ThrowDie")), middle, /*seconds=*/1.5);
    }
}

void DesktopGame::OpenMenu() {
    log.clear();
    // A match may have left another time scale behind.
    Clock::Get().timeScale = 1;
    Scene::Get().Load(GameUtil::SCENE_MAIN_MENU);
    ShowLoadedScene();
}

void DesktopGame::ShowLoadedScene() {
    WaitUntil([] { return !Scene::Get().IsChanging(); });
    // With one picture in 500 frames, the new scene could otherwise stay undrawn for long. A count
    // of 0 means that the last frame was drawn already.
    if (framesSincePicture_ > 0) Draw();
}

void DesktopGame::PlayToTheEnd() {
    auto& match = The<GameBoardController>();
    const double start = Clock::Get().realTime;
    // The plane advances every round, whatever was tapped. If plane 0 cannot move, its tap has no
    // effect and a later round tries plane 1, so no knowledge of the legal moves is needed.
    for (int plane = 0; !match.IsGameEnded(); plane = (plane + 1) % rules::kPlanesPerColour) {
        // Measured on the game's clock, not in real time.
        if (Clock::Get().realTime - start > kLongestMatchSeconds) Fail("the match does not end");
        if (match.status == GameStatus::Paused) {
            Tap("BtnContinue");
            WaitUntil([&match] { return match.status == GameStatus::Playing; });
        } else if (match.canRollDice) {
            dice3D ? RollDice3D() : Tap("BtnDice");
        } else if (match.canClickPlane) {
            TapAt(PlaceOf(*match.currentPlayer->planes.at(plane)->gameObject));
        }
        Wait(kThinkingSeconds);
    }
    Wait(kResultSeconds);
}

}  // namespace hangars::bench

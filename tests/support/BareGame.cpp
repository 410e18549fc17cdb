/*
 * Runs an engine without the game's own scenes, for tests of one service or screen. Launch
 * replaces the engine, installs the test device's platform, and only then restores the language
 * and loads a menu scene that the test may build itself. RunUntil and RunToEnd step frames until a
 * condition or a routine is done.
 */
#include "support/BareGame.h"

#include <thread>

#include "game/services/GameUtil.h"
#include "game/services/LanguagePreference.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/web/CurlClient.h"

namespace hangars {
namespace {

// Awaits the routine inside another, so the flag turns true only after its last step.
Routine RunAndReport(Routine routine, bool* hasEnded) {
    co_await std::move(routine);
    *hasEnded = true;
}

}  // namespace

// Fifty frames make a second.
BareGame::BareGame() { frameSeconds = 0.02; }

// The delegated constructor has already started an engine with default settings; this one replaces
// it to get the date in setup.
BareGame::BareGame(const std::string& dataFolder, platform::Settings settings) : BareGame() {
    StartEngine(setup);
    platform::Platform::Install(platform::MakeDesktopPlatform(std::move(settings), dataFolder));
}

// The device must outlive the engine.
BareGame::~BareGame() { StopEngine(); }

platform::Platform* BareGame::operator->() {
    Use();
    return &platform::Platform::Get();
}

void BareGame::Launch(Scene::Builder build) {
    StepAlone(0);  // Commits what the test has saved since the last frame.
    StartEngine(setup);
    platform::Platform::Install(device.MakePlatform());
    LanguagePreference::Restore();

    const Scene::Builder empty = [](Scene&) {};
    // An empty function cannot be called, so a missing builder becomes one that builds nothing.
    if (!build) build = empty;
    Scene::Get().Register(GameUtil::SCENE_MAIN_MENU, std::move(build));
    Scene::Get().Register(GameUtil::SCENE_GAME, empty);
    Scene::Get().Load(GameUtil::SCENE_MAIN_MENU);
    StepAlone(0);
}

void BareGame::UseRealWeb(float timeoutSeconds) {
    platform::Platform::Get().http = std::make_unique<platform::CurlClient>(timeoutSeconds);
}

void BareGame::RunUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
        Step();
        std::this_thread::yield();
    }
}

void BareGame::RunToEnd(Routine routine) {
    bool hasEnded = false;
    Component& runner = Scene::Get().CreateRoot("Runner").Add<Component>();
    runner.StartRoutine(RunAndReport(std::move(routine), &hasEnded));
    RunUntil([&hasEnded] { return hasEnded; });
}

std::string BareGame::NativeMessage() {
    const auto message = platform::Platform::Get().messageBox.Current();
    return message ? message->text : "";
}

}  // namespace hangars

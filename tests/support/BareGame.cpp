#include "support/BareGame.h"

#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

#include "engine/InputEvent.h"
#include "engine/Screen.h"
#include "game/services/GameUtil.h"
#include "game/services/LanguagePreference.h"
#include "platform/Platform.h"
#include "platform/web/CurlClient.h"

namespace hangars {
namespace {

constexpr double kFrameSeconds = 0.02;
constexpr double kStartUtc = 1'773'471'907;
constexpr int kUtcOffset = 2 * 3600;

Routine RunAndReport(Routine routine, bool* hasEnded) {
    co_await std::move(routine);
    *hasEnded = true;
}

}  // namespace

void BareGame::Launch(Scene::Builder build) {
    if (engine) engine->Step(0);  // Commits what the test has saved since the last frame.
    engine.emplace(Engine::Options{.screenWidth = screenWidth,
                                   .screenHeight = screenHeight,
                                   .utcSeconds = kStartUtc,
                                   .utcOffsetSeconds = kUtcOffset,
                                   .assetFolder = HANGARS_ASSETS,
                                   .log = [this](LogLevel level, std::string_view line) {
                                       log.emplace_back(line);
                                       if (level == LogLevel::Error) ADD_FAILURE() << line;
                                   }});
    platform::Platform::Install(device.MakePlatform());
    LanguagePreference::Restore();

    if (!build) build = [](Scene&) {};
    Scene::Get().Register(GameUtil::SCENE_MAIN_MENU, build);
    Scene::Get().Register(GameUtil::SCENE_GAME, [](Scene&) {});
    Scene::Get().Load(GameUtil::SCENE_MAIN_MENU);
    engine->Step(0);
}

void BareGame::UseRealWeb(float timeoutSeconds) {
    platform::Platform::Get().http = std::make_unique<platform::CurlClient>(timeoutSeconds);
}

void BareGame::Wait(float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        engine->Step(kFrameSeconds);
}

void BareGame::WaitUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
        engine->Step(kFrameSeconds);
        std::this_thread::yield();
    }
}

void BareGame::RunToEnd(Routine routine) {
    bool hasEnded = false;
    Scene::Get().CreateRoot("Runner").Add<Component>().StartRoutine(
        RunAndReport(std::move(routine), &hasEnded));
    WaitUntil([&hasEnded] { return hasEnded; });
}

void BareGame::Tap(const GameObject& object) {
    const Vec2 size = Screen::Get().Size();
    const Vec2 position = size / 2.F + Vec2(object.Position()) * (size.y / 2);
    for (const auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
        engine->Post({.type = type, .position = position});
        engine->Step(kFrameSeconds);
    }
}

void BareGame::PressBackKey() {
    engine->Post({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
    engine->Post({.type = InputEvent::Type::KeyUp, .key = Key::Escape});
    engine->Step(kFrameSeconds);
}

std::string BareGame::NativeMessage() {
    const auto message = platform::Platform::Get().messageBox.Current();
    return message ? message->text : "";
}

bool BareGame::HasLogged(std::string_view text) const {
    return std::any_of(log.begin(), log.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace hangars

#include "scenes/Scenes.h"

#include "engine/Scene.h"
#include "game/services/GameUtil.h"
#include "game/services/LanguagePreference.h"
#include "scenes/match/GameBoardScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/overlay/PlatformOverlay.h"

namespace hangars::scenes {

void Install() {
    LanguagePreference::Restore();

    Scene& scene = Scene::Get();
    scene.Register(GameUtil::SCENE_MAIN_MENU, BuildMainMenuScene);
    scene.Register(GameUtil::SCENE_GAME, BuildGameBoardScene);
    BuildPlatformOverlay();
}

}  // namespace hangars::scenes

/*
 * Gives the engine a builder function for each of three scene ids, along with the board pictures
 * and the saved language.
 */
#include "scenes/Scenes.h"

#include "engine/Scene.h"
#include "engine/draw/Pictures.h"
#include "game/services/GameUtil.h"
#include "game/services/LanguagePreference.h"
#include "scenes/board/BoardPictures.h"
#include "scenes/match/GameBoardScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/overlay/PlatformOverlay.h"
#include "scenes/wheel/LuckySpin.h"

namespace hangars::scenes {

void Install() {
    LanguagePreference::Restore();
    AddBoardPictures(Pictures::Get());

    Scene& scene = Scene::Get();
    scene.Register(GameUtil::SCENE_MAIN_MENU, BuildMainMenuScene);
    scene.Register(GameUtil::SCENE_GAME, BuildGameBoardScene);
    scene.Register(GameUtil::SCENE_LUCKYSPIN, BuildLuckySpinScene);
    // Called here and now, whereas the builders above are only handed over for the engine to call.
    BuildPlatformOverlay();
}

}  // namespace hangars::scenes

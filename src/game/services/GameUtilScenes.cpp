/*
 * Loads the menu and the board, and finds the pages and controllers of the scene by name. The
 * finders keep nothing and search again on every call, so callers should ask anew after a scene
 * load and not hold on to an old pointer.
 */
#include "engine/Scene.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIShop.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/SmartFoxController.h"
#include "game/screens/GUIBase.h"
#include "game/services/FacebookController.h"
#include "game/services/GameUtil.h"

namespace hangars {

void GameUtil::GoToGameBoardScene() { Scene::Get().Load(SCENE_GAME); }

void GameUtil::GoToMainMenuScene() { Scene::Get().Load(SCENE_MAIN_MENU); }

GamePage GameUtil::CurrentPageType() const {
    // With no page in front there is no object to ask, hence the fallback.
    return currentGamePage ? currentGamePage->gamePageType : GamePage::General;
}

GUIMainMenu* GameUtil::GetGUIMainMenu() const {
    // Here as in the finders below, the text must match the object's name in the scene.
    return Scene::Get().FindComponent<GUIMainMenu>("GUIMainMenu");
}

GUIShop* GameUtil::GetGUIShop() const { return Scene::Get().FindComponent<GUIShop>("GUIShop"); }

SmartFoxController* GameUtil::GetSmartFoxController() const {
    return Scene::Get().FindComponent<SmartFoxController>("SmartFoxController");
}

MainMenuSFSController* GameUtil::GetMainMenuSFSController() const {
    return Scene::Get().FindComponent<MainMenuSFSController>("MainMenuSFSController");
}

GameBoardSFSController* GameUtil::GetGameBoardSFSController() const {
    return Scene::Get().FindComponent<GameBoardSFSController>("GameBoardSFSController");
}

FacebookController* GameUtil::GetFacebookController() const {
    return Scene::Get().FindComponent<FacebookController>("FacebookController");
}

}  // namespace hangars

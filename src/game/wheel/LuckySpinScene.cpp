/*
 * Opens the wheel's screen when the scene starts and clears the screens away when it ends,
 * whichever way the player leaves.
 */
#include "game/wheel/LuckySpinScene.h"

#include "game/services/GameUtil.h"
#include "game/wheel/GLOBALCONST.h"
#include "game/wheel/LuckyWheelSFSController.h"
#include "game/wheel/UIManager.h"

namespace hangars {
namespace {

void CloseScreens() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseAllOpeningUIs();
}

}  // namespace

void LuckySpinScene::Leave() {
    // The room is left first, while the scene and its server handler still exist; loading the menu
    // comes last.
    if (LuckyWheelSFSController* handler = LuckyWheelSFSController::Find()) handler->LeaveRoom();
    CloseScreens();
    GameUtil::GetInstance().GoToMainMenuScene();
}

void LuckySpinScene::Start() { UIManager::Instance()->ShowUI(GLOBALCONST::UILuckyWheelScene); }

void LuckySpinScene::OnDestroy() { CloseScreens(); }

}  // namespace hangars

/*
 * Builds the menu's side pages and dialogs and stores pointers to them in the hub, the network
 * handler and each other. BuildCoinScreens does the densest wiring, because the shop, the reward
 * dialogs, the treasure box and the coin effect refer to one another. The account page comes last,
 * and in a developer build it may take the place of the main menu at the start.
 */
#include "scenes/menu/SideScreens.h"

#include "game/menu/dialogs/DialogDailyRewards.h"
#include "game/menu/dialogs/DialogFreeCoin.h"
#include "game/menu/dialogs/DialogTreasureBox.h"
#include "game/menu/pages/GUISetPlayerID.h"
#include "game/menu/widgets/BackgroundImageController.h"
#include "game/menu/widgets/BgCloudController.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/SmartFoxController.h"
#include "game/online/TreasureBoxController.h"
#include "game/services/MyCommon.h"

namespace hangars::scenes {
namespace {

// Builds all five objects before linking any, since the links cross. The main menu must already
// hold its treasure box controller, which is dereferenced here.
void BuildCoinScreens(MenuScene& menu) {
    GUIShop& shop = BuildShopPage(menu);
    DialogFreeCoin& freeCoins = BuildFreeCoinPanel(menu);
    DialogDailyRewards& dailyRewards = BuildDailyRewards(menu);
    DialogTreasureBox& treasureDialog = BuildTreasureDialog(menu);
    CoinEffectController& coinEffect = BuildCoinEffect(menu);

    menu.mainMenu.guiShop = menu.handler.guiShop = freeCoins.guiShop = dailyRewards.guiShop = &shop;
    menu.mainMenu.dialogFreeCoin = menu.handler.dialogFreeCoin = &freeCoins;
    menu.mainMenu.dialogDailyRewards = &dailyRewards;
    menu.mainMenu.dialogTreasureBox = &treasureDialog;
    dailyRewards.m_CoinEffectController = &coinEffect;

    TreasureBoxController& box = *menu.mainMenu.TreasureBoxControllerIns;
    box.dialogTreasureBox = &treasureDialog;
    // The box gets the dialog's own label, so both pointers name one object and must change
    // together.
    box.lblTimer = treasureDialog.lblTimer;
    box.m_CoinEffectController = &coinEffect;
    treasureDialog.treasureBoxController = &box;
}

// Nothing may read the saves or log in before the tester has chosen an account.
void StartWith(GUISetPlayerID& page, MenuScene& menu) {
    // The scene must already hold a SmartFoxController, as front() needs a non-empty list. The
    // page keeps the pointer, so that it can still reach the controller whose object is switched
    // off here.
    page.gameObject->SetActive(true);
    menu.mainMenu.gameObject->SetActive(false);
    page.smartFoxController = menu.scene.FindAll<SmartFoxController>().front();
    page.smartFoxController->gameObject->SetActive(false);
}

}  // namespace

void BuildSideScreens(MenuScene& menu) {
    menu.sky.root.Add<BackgroundImageController>().imgBackground = &menu.sky.backdrop;
    menu.sky.root.Add<BgCloudController>().cloud = menu.sky.clouds;

    menu.mainMenu.guiSettings = &BuildSettingsPage(menu);
    menu.mainMenu.guiRank = &BuildRankPage(menu);
    menu.mainMenu.panNews = &BuildNewsPanel(menu);
    menu.mainMenu.dialogExit = &BuildExitDialog(menu);
    BuildRulesPage(menu);
    BuildAboutPage(menu);
    BuildCoinScreens(menu);

    GUISetPlayerID& playerIdPage = BuildPlayerIdPage(menu);
    if (MyCommon::IsDeveloperBuild() && !GUISetPlayerID::AlreadyClose()) StartWith(playerIdPage, menu);
}

}  // namespace hangars::scenes

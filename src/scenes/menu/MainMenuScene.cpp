/*
 * Puts the menu scene together in one pass: services and music first, then the screen with its
 * shared dialogs and gate, then the pages. What the page builders share travels in one MenuScene
 * made of references, so anything needed after the build has to be stored in the page and handler
 * objects themselves. WireCommonScreens links those shared parts to one another, and the later
 * builders add their own pages to the same main menu and handler.
 */
#include "scenes/menu/MainMenuScene.h"

#include "engine/sound/AudioSource.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/SmartFoxController.h"
#include "game/screens/GUIGate.h"
#include "game/services/DontDestroy.h"
#include "game/services/DynamicFontProblemFix.h"
#include "game/services/FacebookController.h"
#include "game/services/IAPManager.h"
#include "game/services/MainController.h"
#include "scenes/common/CommonScreens.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/SideScreens.h"

namespace hangars::scenes {
namespace {

// The first menu scene makes the connection, and it lives on from then.
void BuildConnection(Scene& scene) {
    // A later visit to the menu finds the object by name and keeps it. The name has to match the
    // one given to CreateRoot below, or a second connection would be added.
    if (scene.Find("SmartFoxController")) return;
    GameObject& connection = scene.CreateRoot("SmartFoxController");
    connection.Add<DontDestroy>();
    connection.Add<SmartFoxController>();
}

// On an object of its own, so that it plays on whichever page is up.
AudioSource& BuildMusic(Scene& scene) {
    auto& music = scene.CreateRoot("Music").Add<AudioSource>();
    music.clip = "Audio/Music";
    music.loop = true;
    return music;
}

void WireCommonScreens(MenuScene& menu) {
    GUIMainMenu& mainMenu = menu.mainMenu;
    MainMenuSFSController& handler = menu.handler;
    mainMenu.mainMenuSFSController = &handler;
    handler.guiMainMenu = menu.gate.guiMainMenu = &mainMenu;
    handler.guiGate = mainMenu.guiGate = &menu.gate;
    handler.dialogLoading = mainMenu.dialogLoading = &menu.dialogLoading;
    handler.dialogMessage = mainMenu.dialogMessage = &menu.dialogMessage;
    // MenuScene has no field for the top message box, so only the handler can reach it.
    handler.dialogTopMessage = &BuildTopMessageBox(menu.screen);
    mainMenu.dialogStartLocalGame =
        &BuildMessageBox(menu.screen, menu.dialogBackground, "DialogStartLocalGame");
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
    // The services come first: the main menu's first frame may already ask for a connection.
    auto& mainController = scene.CreateRoot("MainController").Add<MainController>();
    BuildConnection(scene);
    auto& handler = scene.CreateRoot("MainMenuSFSController").Add<MainMenuSFSController>();
    scene.CreateRoot("FacebookController").Add<FacebookController>();
    scene.CreateRoot("IAPManager").Add<IAPManager>();
    AudioSource& music = BuildMusic(scene);

    GameObject& screen = scene.CreateScreen("Menu");
    screen.CreateChild("DynamicFontProblemFix").Add<DynamicFontProblemFix>();
    GameObject& dialogBackground = BuildDialogBackground(screen);
    // The initialisers run in the order of the struct's fields. The dialog background is made
    // beforehand because both the message box and the loading dialog take it.
    MenuScene menu{.scene = scene,
                   .screen = screen,
                   .sky = theme::Sky(screen),
                   .mainController = mainController,
                   .handler = handler,
                   .mainMenu = screen.CreateChild("GUIMainMenu").Add<GUIMainMenu>(),
                   .dialogBackground = dialogBackground,
                   .dialogMessage = BuildMessageBox(screen, dialogBackground),
                   .dialogLoading = BuildLoadingDialog(screen, dialogBackground),
                   .gate = BuildGate(screen)};
    menu.mainMenu.audioSource = &music;
    WireCommonScreens(menu);

    // BuildHub sets `menu.btnNews`, which is null until then. The side screens go before the
    // online pages because BuildOnlinePages copies `mainMenu.guiShop` into the room list.
    BuildHub(menu);
    BuildLocalSetup(menu);
    BuildSideScreens(menu);
    BuildOnlinePages(menu);
}

}  // namespace hangars::scenes

#pragma once

#include "engine/Scene.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "scenes/theme/Theme.h"

namespace hangars {

class MainController;

namespace scenes {

// Below the dimmed backgrounds of the pop-ups that raise it.
inline constexpr int kMenuCoverDepth = 70;
// A pop-up with a background of its own stands beneath the ordinary dialogs.
inline constexpr int kPopupDimDepth = 80;
inline constexpr int kPopupDepth = 90;

// What the builders of the menu scene share. It lives only while the scene is being built. A builder makes
// its pages and dialogs under `screen`, switched off, and enters them in `mainMenu` and `handler`.
struct MenuScene {
    Scene& scene;
    GameObject& screen;
    theme::SkyParts sky;
    MainController& mainController;
    MainMenuSFSController& handler;
    GUIMainMenu& mainMenu;

    GameObject& dialogBackground;  // Of all ordinary dialogs.
    DialogMessage2& dialogMessage;
    DialogLoading& dialogLoading;
    GUIGate& gate;

    GameObject* btnNews = nullptr;  // BuildHub makes it.
};

// The main menu's own page, with its cover and its treasure box (`mainMenu.TreasureBoxControllerIns`). It
// comes first.
void BuildHub(MenuScene& menu);
// The local set-up page and its dialogs.
void BuildLocalSetup(MenuScene& menu);
// The room list, the matchmaking page and the friend pages. They come last, since they lead to the shop.
void BuildOnlinePages(MenuScene& menu);

}  // namespace scenes
}  // namespace hangars

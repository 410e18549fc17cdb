#pragma once

#include "scenes/menu/MenuScene.h"

// The pages and dialogs of the menu scene that do not lead to a match.
namespace hangars {

class CoinEffectController;
class GUIAboutUs;
class GUIRules;
class GUISetPlayerID;

namespace scenes {

// Builds all those below, and wires them to each other and to the hub.
void BuildSideScreens(MenuScene& menu);

GUISettings& BuildSettingsPage(MenuScene& menu);
GUIRules& BuildRulesPage(MenuScene& menu);
GUIAboutUs& BuildAboutPage(MenuScene& menu);
GUISetPlayerID& BuildPlayerIdPage(MenuScene& menu);
GUIRank& BuildRankPage(MenuScene& menu);
GUIShop& BuildShopPage(MenuScene& menu);

DialogFreeCoin& BuildFreeCoinPanel(MenuScene& menu);
DialogDailyRewards& BuildDailyRewards(MenuScene& menu);
DialogTreasureBox& BuildTreasureDialog(MenuScene& menu);
CoinEffectController& BuildCoinEffect(MenuScene& menu);

PanNews& BuildNewsPanel(MenuScene& menu);
DialogExit& BuildExitDialog(MenuScene& menu);

}  // namespace scenes
}  // namespace hangars

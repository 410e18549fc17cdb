#pragma once

#include "engine/GameObject.h"
#include "game/match/GUIHUD.h"
#include "game/match/GameBoardController.h"

namespace hangars::scenes {

// The depths of the match scene's cameras, from back to front.
inline constexpr int kSkyCameraDepth = -10;
inline constexpr int kBoardCameraDepth = 0;
inline constexpr int kEffectsCameraDepth = 1;
inline constexpr int kHudCameraDepth = 10;
inline constexpr int kDiceCameraDepth = 20;
inline constexpr int kDialogCameraDepth = 30;

// The layout, in design units from the centre of the screen. The advert banner takes the screen's lowest 88.
inline constexpr float kBoardSize = 633.6F;
inline constexpr float kZoomSharpness = 2;  // How far the board may be zoomed before its art turns soft.
inline constexpr float kLocalDiceY = -306;  // Within the page, which moves down on a tall screen.

// Online, a row above the board and a row below it hold a seat panel at either end. The pause and chat
// buttons stand between the upper two, and the die between the lower two.
inline constexpr float kOnlineBoardY = 52;
inline constexpr float kOnlineUpperRowY = 424;
inline constexpr float kOnlineLowerRowY = -328;
inline constexpr Vec2 kSeatPanelSize{224, 104};
inline constexpr float kSeatPanelX = 202;
inline constexpr Vec2 kChatButtonAt{42, kOnlineUpperRowY};

// What the builders of the match scene share. It lives only while the scene is being built.
struct MatchScene {
    Scene& scene;
    GameBoardController& controller;  // Its object is the page, which holds the local controls.
    GUIHUD& hud;

    GameObject& board;      // In board units. It is zoomed and turned with the planes.
    GameObject& effects;    // Above the board and about its centre, but neither zoomed nor turned.
    GameObject& hudScreen;  // Beneath the 3D dice.
    GameObject& dialogScreen;
    GameObject& dialogBackground;

    GameObject* topDiceArea = nullptr;  // Of the second control. BuildHud makes it.
};

// The board's picture, the planes and what else lies on it.
void BuildBoard(MatchScene& match);
// The dice buttons, the turn bars, the title and the pause button.
void BuildHud(MatchScene& match);
void BuildPauseDialog(MatchScene& match);
// Call it once the online driver exists.
void BuildResultDialog(MatchScene& match);
void BuildPlayerWinDialog(MatchScene& match);
// The 3D dice with their tables and camera, the flick's arrow and the finger hint.
void BuildDice3D(MatchScene& match);
// The banners and the explosion.
void BuildEffects(MatchScene& match);
// The online match driver, the seat panels with their bubbles, and the notes beside the board.
void BuildSeatPanels(MatchScene& match);
// The cards that open from the panels, with the things to throw on them.
void BuildPlayerCards(MatchScene& match);
// The chat button, the prompt about draws and resigning, and the signs of a troubled connection.
void BuildMatchPrompts(MatchScene& match);
// Has the match's art rasterised with its first frame, and not in the middle of a move.
void PreloadArt(MatchScene& match);
// The same for the letters of its labels, in the sizes and weights that they use.
void PrepareLetters(MatchScene& match);

}  // namespace hangars::scenes

/*
 * Lays out the controls of the match screen and connects their taps to the controller. Local, top
 * and online controls are built in either mode; only the place and size of the pause button depend
 * on the mode. The dice button is shared code that returns its parts, which then go into a widget
 * set of the HUD or into the controller's fields for the top side. The online controls must exist
 * before the online pause button, which hangs on their root. The dice builder reads the dice areas
 * stored here, and the chat button is added to the same online root, so both have to come after
 * BuildHud.
 */
#include "engine/Collider2D.h"
#include "game/match/TurnIndicator.h"
#include "game/match/dialogs/QuickDialogController.h"
#include "game/services/GameUtil.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr float kBarHeight = 108;
constexpr float kBarWidth = 616;
constexpr float kNarrowBarWidth = 480;  // Leaves the corner to the pause button.
constexpr float kTopBarY = 490;
constexpr float kDieSize = 88;  // A local game shows it 1.4 times as large.
constexpr float kSecondDieX = 60;
constexpr float kLocalRingSize = 160;
constexpr float kOnlineRingSize = 124;
constexpr float kToastY = -170;  // Low on the board, near the die.
constexpr float kPauseSize = 60;

// It lies on a plate, so that a dimmed die turns pale and not the colour of the bar behind it.
ui::Sprite& BuildDie(GameObject& parent, const std::string& name) {
    theme::Shape(parent, "Plate", {.size = Vec2(kDieSize * 0.78F), .colour = theme::kCream, .radius = 26});
    return theme::Sprite(parent, name, {.sprite = "dice_roll", .size = Vec2(kDieSize)});
}

// The round dice button, for a widget set of the HUD or for the top control.
struct DiceButton {
    GameObject* diceArea;
    GameObject* btnDice;
    ui::Sprite* btnDiceImg;
    ui::Sprite* btnDiceImgGrow;
};

DiceButton BuildDiceButton(MatchScene& match, GameObject& root, Vec2 at, float ringSize,
                           const std::string& name) {
    DiceButton button{.diceArea = &root.CreateChild("DiceArea", at)};
    // The ring is a sibling of the button and not its child, so a scale set on the button leaves
    // the ring's size alone.
    button.btnDiceImgGrow =
        &theme::Shape(*button.diceArea, "ImgRing", {.size = Vec2(ringSize), .colour = theme::kCream});
    GameObject& ring = *button.btnDiceImgGrow->gameObject;
    theme::Sprite(ring, "Dashes", {.sprite = "dice_ring", .size = Vec2(ringSize)});
    // This hides the dashes too, as they are children of the ring.
    ring.SetActive(false);

    // The match screen sets the button's scale, so the dip of a press goes on the face within it.
    button.btnDice = &button.diceArea->CreateChild("Dice");
    button.btnDice->depth = 1;
    button.btnDiceImg = &BuildDie(*button.btnDice, name);
    // The tap area is 110 units wide, a quarter more than the die. At the 1.4 scale of a local
    // game it becomes 154, still within the ring of 160.
    theme::Tappable(*button.btnDiceImg->gameObject, Vec2(kDieSize * 1.25F),
                    [&controller = match.controller] { controller.TryToRollDice(); });
    return button;
}

// The picture of the current player is left alone here; BuildLocalControls sets it from its turn
// bar afterwards.
void BuildWidgetSet(MatchScene& match, GUIHUD::WidgetSet& set, GameObject& root, Vec2 at, float ringSize) {
    const DiceButton button = BuildDiceButton(match, root, at, ringSize, "BtnDice");
    set.root = &root;
    set.diceArea = button.diceArea;
    set.btnDice = button.btnDice;
    set.btnDiceImg = button.btnDiceImg;
    set.btnDiceImgGrow = button.btnDiceImgGrow;
}

// Gives the picture of the current seat's plane.
ui::Sprite& BuildTurnBar(MatchScene& match, GameObject& parent, float width) {
    GameObject& bar = parent.CreateChild("TurnBar");
    // Puts the bar behind the dice area, which overlaps its middle.
    bar.depth = -1;
    auto& indicator = bar.Add<TurnIndicator>();
    indicator.gameController = &match.controller;
    indicator.looks = {{{theme::kRed, theme::kWhite},
                        {theme::kYellow, theme::kInk},
                        {theme::kBlue, theme::kWhite},
                        {theme::kGreen, theme::kWhite}}};

    const Vec2 size(width, kBarHeight);
    theme::Shape(bar, "Shadow", {.at = {0, -6}, .size = size, .colour = theme::kInk.WithAlpha(0.18F)});
    theme::Shape(bar, "Rim", {.size = size});
    indicator.imgBar = &theme::Shape(bar, "ImgBar", {.size = size - Vec2(10), .colour = theme::kSoftInk});

    const float half = width / 2;
    // The radius of the ring, which both labels keep clear of. It is the local size, so the bar
    // suits only the local and top controls.
    const float besideDie = kLocalRingSize / 2;
    const float discX = kBarHeight / 2 - half;
    // The disc reaches 42 units from its centre, and 2 more are left as a gap. With the full width
    // of 616, discX is -254 and discEnd is -210.
    const float discEnd = discX + 44;
    theme::Shape(bar, "Disc", {.at = {discX, 0}, .size = {84, 84}, .colour = theme::kCream});
    // It fills the space between the disc and the ring: in the full bar from -210 to -80, so 130
    // wide around -145.
    indicator.lblSeat = &theme::Label(bar, "LblSeat",
                                      {.at = {(discEnd - besideDie) / 2, 0},
                                       .fontSize = theme::kHeadingText,
                                       .width = -besideDie - discEnd});
    // The narrow bar would leave only 62 units for the seat's name, so the label is off there.
    // Comparing floats exactly is sound because callers pass the constant itself.
    indicator.lblSeat->SetEnabled(width == kBarWidth);
    // In the full bar this is 180 wide around 202, from 112 to 292; in the narrow bar 112 wide
    // around 168.
    indicator.lblPrompt =
        &theme::Label(bar, "LblPrompt",
                      {.at = {(besideDie + half) / 2 + 8, 0}, .width = half - besideDie - 48, .lines = 2});
    return theme::Sprite(bar, "ImgCurrentPlayer", {.at = {discX, 0}, .size = {72, 72}});
}

void BuildPauseButton(MatchScene& match, GameObject& parent, Vec2 at, float size) {
    theme::IconButton(parent, "BtnPause",
                      {.icon = "icons/pause", .at = at, .size = size, .colour = theme::kCream},
                      [&controller = match.controller] { controller.BtnInGameSettingsClicked(); });
}

void BuildLocalControls(MatchScene& match) {
    GameBoardController& controller = match.controller;
    // Hangs on the controller's object, unlike the top and online controls, which hang on the HUD
    // screen.
    GameObject& root = controller.gameObject->CreateChild("LocalUI", {0, kLocalDiceY});
    GUIHUD::WidgetSet& set = match.hud.localUI;
    BuildWidgetSet(match, set, root, {0, 0}, kLocalRingSize);
    set.imgCurrentPlayer = &BuildTurnBar(match, root, kBarWidth);

    // Shares the dice area with the main die, 60 units to its right. Each is about 123 wide at
    // this scale, so they overlap, and the main button's depth of 1 keeps it in front.
    controller.secondDice = &set.diceArea->CreateChild("SecondDice", {kSecondDieX, 0});
    controller.secondDice->localScale = {1.4F, 1.4F, 1};
    controller.secondDice->SetActive(false);
    controller.secondDiceImg = &BuildDie(*controller.secondDice, "ImgSecondDice");
    controller.secondDiceImg->colour.a = 0.7F;
}

// Upside down, for the person on the other side of the phone.
void BuildTopControl(MatchScene& match) {
    GameBoardController& controller = match.controller;
    GameObject& root = match.hudScreen.CreateChild("TopControl", {0, kTopBarY});
    root.localAngle = 180;
    // The pause button needs 126 units between the bar's centre and the screen's top: 54 for half
    // the bar, 60 for the button and 12 to spare. With the bar at 490, a screen lower than 1232
    // gets the narrow bar.
    const bool isBesidePause = theme::ScreenSize().y / 2 - kTopBarY < kBarHeight / 2 + kPauseSize + 12;
    const DiceButton button = BuildDiceButton(match, root, {0, 0}, kLocalRingSize, "BtnDiceTop");
    match.topDiceArea = button.diceArea;
    controller.topControl = &root;
    controller.btnDiceTop = button.btnDice;
    controller.btnDiceTopImg = button.btnDiceImg;
    controller.btnDiceImgGrowTop = button.btnDiceImgGrow;
    controller.imgCurrentPlayerTop = &BuildTurnBar(match, root, isBesidePause ? kNarrowBarWidth : kBarWidth);
    root.SetActive(false);
}

void BuildOnlineControls(MatchScene& match) {
    // The root stays at the screen's origin and the button carries the offset, so that the pause
    // and chat buttons can be placed on this root in screen coordinates.
    GameObject& root = match.hudScreen.CreateChild("OnlineUI");
    BuildWidgetSet(match, match.hud.onlineUI, root, {0, kOnlineLowerRowY}, kOnlineRingSize);
}

// Used as a template: it runs when a toast is asked for by name, not while the HUD is built.
GameObject& BuildToast(GameObject& parent) {
    GameObject& object = parent.CreateChild("QuickDialog", {0, kToastY});
    object.tag = QuickDialogController::kTag;
    auto& toast = object.Add<QuickDialogController>();
    toast.ImgBg = &theme::Shape(object, "ImgBg", {.colour = theme::kInk});
    toast.label = &theme::Label(object, "Label", {.fontSize = theme::kHeadingText, .colour = theme::kWhite});
    return object;
}

void BuildTestPanel(MatchScene& match) {
    GameBoardController& controller = match.controller;
    controller.ImgTestDice = &theme::Sprite(theme::TopEdge(match.hudScreen, "TestPanel"), "BtnTestDice",
                                            {.sprite = "dice_roll", .at = {-280, -34}, .size = {56, 56}});
    controller.testing = controller.ImgTestDice->gameObject;
    // The tap area reaches 8 units beyond the picture on each side.
    theme::Tappable(*controller.testing, {72, 72}, [&controller] { controller.OnTestDiceClicked(); });
}

}  // namespace

void BuildHud(MatchScene& match) {
    GameBoardController& controller = match.controller;
    controller.guiHUD = &match.hud;
    match.hud.gameBoardController = &controller;

    controller.imgBoardTitle =
        theme::Sprite(match.hudScreen, "ImgBoardTitle", {.sprite = "logo", .size = {320, 160}}).gameObject;
    BuildLocalControls(match);
    BuildTopControl(match);
    BuildOnlineControls(match);
    BuildTestPanel(match);
    match.scene.RegisterTemplate("QuickDialog", BuildToast);
    if (GameUtil::GetInstance().isOnline) {
        // Mirrors the chat button across the middle of the screen, at the same height and size.
        BuildPauseButton(match, *match.hud.onlineUI.root, {-kChatButtonAt.x, kChatButtonAt.y}, 72);
    } else {
        BuildPauseButton(match, theme::TopEdge(match.hudScreen), {282, -34}, kPauseSize);
    }

    GameObject& cover = theme::Cover(match.hudScreen, "InvisibleBox");
    cover.depth = theme::kDimDepth;
    // The controller gets only the collider of the cover, not its object.
    controller.invisibleBox = cover.Get<Collider2D>();
}

}  // namespace hangars::scenes

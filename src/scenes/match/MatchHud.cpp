#include "engine/Collider2D.h"
#include "game/match/TurnIndicator.h"
#include "game/services/GameUtil.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr float kBarHeight = 108;
constexpr float kBarWidth = 616;
constexpr float kTopBarWidth = 480;  // Leaves the corner to the pause button.
constexpr float kTopBarY = 490;
constexpr float kDieSize = 88;  // A local game shows it 1.4 times as large.
constexpr float kLocalRingSize = 168;
constexpr float kOnlineRingSize = 124;
constexpr float kPauseSize = 60;

GUIHUD::WidgetSet BuildDiceButton(MatchScene& match, GameObject& root, Vec2 at, float ringSize,
                                  const std::string& name) {
    GUIHUD::WidgetSet set{.root = &root, .diceArea = &root.CreateChild("DiceArea", at)};
    set.btnDiceImgGrow =
        &theme::Sprite(*set.diceArea, "ImgRing", {.sprite = "dice_ring", .size = Vec2(ringSize)});
    set.btnDiceImgGrow->gameObject->SetActive(false);

    // The match screen sets the button's scale, so the dip of a press goes on the face within it.
    set.btnDice = &set.diceArea->CreateChild("Dice");
    set.btnDice->depth = 1;
    set.btnDiceImg = &theme::Sprite(*set.btnDice, name, {.sprite = "dice_roll", .size = Vec2(kDieSize)});
    theme::Tappable(*set.btnDiceImg->gameObject, Vec2(kDieSize * 1.25F),
                    [&controller = match.controller] { controller.TryToRollDice(); });
    return set;
}

// Gives the picture of the current seat's plane.
ui::Sprite& BuildTurnBar(MatchScene& match, GameObject& parent, float width) {
    GameObject& bar = parent.CreateChild("TurnBar");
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
    const float besideDie = kLocalRingSize / 2;
    const float discX = kBarHeight / 2 - half;
    const float discEnd = discX + 44;
    theme::Shape(bar, "Disc", {.at = {discX, 0}, .size = {84, 84}, .colour = theme::kCream});
    indicator.lblSeat = &theme::Label(bar, "LblSeat",
                                      {.at = {(discEnd - besideDie) / 2, 0},
                                       .fontSize = theme::kHeadingText,
                                       .width = -besideDie - discEnd});
    indicator.lblPrompt = &theme::Label(
        bar, "LblPrompt", {.at = {(besideDie + half) / 2, 0}, .width = half - besideDie - 36, .lines = 2});
    return theme::Sprite(bar, "ImgCurrentPlayer", {.at = {discX, 0}, .size = {72, 72}});
}

void BuildPauseButton(MatchScene& match, GameObject& parent, Vec2 at, float size) {
    theme::IconButton(parent, "BtnPause", {.icon = "icons/pause", .at = at, .size = size},
                      [&controller = match.controller] { controller.BtnInGameSettingsClicked(); });
}

void BuildLocalControls(MatchScene& match) {
    GameBoardController& controller = match.controller;
    GameObject& root = controller.gameObject->CreateChild("LocalUI", {0, kLocalDiceY});
    GUIHUD::WidgetSet& set = match.hud.localUI;
    set = BuildDiceButton(match, root, {0, 0}, kLocalRingSize, "BtnDice");
    set.imgCurrentPlayer = &BuildTurnBar(match, root, kBarWidth);

    controller.secondDiceImg = &theme::Sprite(*set.diceArea, "ImgSecondDice",
                                              {.sprite = "dice_roll",
                                               .at = {80, 0},
                                               .size = Vec2(kDieSize * 1.4F),
                                               .colour = theme::kWhite.WithAlpha(0.7F)});
    controller.secondDiceImg->gameObject->SetActive(false);
}

// Upside down, for the person on the other side of the phone.
void BuildTopControl(MatchScene& match) {
    GameBoardController& controller = match.controller;
    GameObject& root = match.hudScreen.CreateChild("TopControl", {0, kTopBarY});
    root.localAngle = 180;
    const GUIHUD::WidgetSet set = BuildDiceButton(match, root, {0, 0}, kLocalRingSize, "BtnDiceTop");
    match.topDiceArea = set.diceArea;
    controller.topControl = &root;
    controller.btnDiceTop = set.btnDice;
    controller.btnDiceTopImg = set.btnDiceImg;
    controller.btnDiceImgGrowTop = set.btnDiceImgGrow;
    controller.imgCurrentPlayerTop = &BuildTurnBar(match, root, kTopBarWidth);
    root.SetActive(false);
}

void BuildOnlineControls(MatchScene& match) {
    GameObject& root = match.hudScreen.CreateChild("OnlineUI");
    match.hud.onlineUI = BuildDiceButton(match, root, {0, kOnlineLowerRowY}, kOnlineRingSize, "BtnDice");
}

void BuildTestPanel(MatchScene& match) {
    GameBoardController& controller = match.controller;
    controller.ImgTestDice = &theme::Sprite(theme::TopEdge(match.hudScreen, "TestPanel"), "BtnTestDice",
                                            {.sprite = "dice_roll", .at = {-280, -34}, .size = {56, 56}});
    controller.testing = controller.ImgTestDice->gameObject;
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
    if (GameUtil::GetInstance().isOnline) {
        BuildPauseButton(match, *match.hud.onlineUI.root, {-kChatButtonAt.x, kChatButtonAt.y}, 72);
    } else {
        BuildPauseButton(match, theme::TopEdge(match.hudScreen), {282, -34}, kPauseSize);
    }

    GameObject& cover = theme::Cover(match.hudScreen, "InvisibleBox");
    cover.depth = theme::kDimDepth;
    controller.invisibleBox = cover.Get<Collider2D>();
}

}  // namespace hangars::scenes

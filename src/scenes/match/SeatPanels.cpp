/*
 * Sets up what an online match shows around the board: a panel in each corner, turn arrows over
 * the die, two notes, and the driver that is wired to them. A panel is laid out for a left-hand
 * seat, and a sign that multiplies its x values mirrors it for a right-hand one. The colour's
 * number serves as the seat's position. BuildSeatPanels stores the driver in the match controller,
 * where the result dialog and the player cards read it, so it has to run before them.
 */
#include "engine/Collider2D.h"
#include "game/match/PlaneSprite.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "rules/board/Board.h"
#include "scenes/common/CommonScreens.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"
#include "ui/LabelPlate.h"

namespace hangars::scenes {
namespace {

// From the middle of a left-hand panel; a right-hand one is its mirror image.
constexpr Vec2 kPhotoAt{-75, -17};
constexpr Vec2 kPhotoSize{50, 50};
constexpr float kRibbonX = -61;  // Its outer end reaches over the picture from here.
constexpr float kRibbonWidth = 178;
constexpr float kNameX = 13;
constexpr float kNameWidth = 170;  // A new account's name fits without getting small.
constexpr float kTextX = 27;
constexpr float kTextWidth = 138;
constexpr float kBadgeX = -92;

constexpr Vec2 kBubbleSize{300, 92};
// As a pivot this puts the origin at the tip, 52 from the left and on the top edge. The bubble
// then covers x from -52 to 248 and y from -92 to 0, which is why its text is centred on x 98.
constexpr Vec2 kBubbleTip{52.F / 300, 1};
constexpr int kBubbleDepth = 5;

// The signs of a panel's coordinates, clockwise from the lower left.
constexpr std::array<Vec2, 4> kCorners = {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}};

void BuildIdentity(PlayerDisplayController& panel, float mirror) {
    GameObject& root = *panel.gameObject;
    panel.imgBoxBorder = &theme::Sprite(root, "ImgBoxBorder", {.size = kSeatPanelSize});

    GameObject& ribbon = root.CreateChild("Ribbon", {kRibbonX * mirror, 23});
    panel.imgRibbon =
        &theme::Sprite(ribbon, "ImgRibbon", {.at = {-15 * mirror, 0}, .size = {kRibbonWidth, 34}});
    // The ribbon grows from its outer end. On the left it starts at -61 - 15 = -76 and runs 178
    // inwards to 102; on the right the pivot of 1 makes it run from 76 to -102.
    panel.imgRibbon->pivot.x = mirror > 0 ? 0 : 1;
    panel.lblName = &theme::Label(
        root, "LblName", {.at = {kNameX * mirror, 24}, .fontSize = theme::kSmallText, .width = kNameWidth});
    panel.lblRecord = &theme::Label(root, "LblRecord",
                                    {.at = {kTextX * mirror, -17},
                                     .fontSize = theme::kSmallText,
                                     .colour = theme::kSoftInk,
                                     .width = kTextWidth});
    const Vec2 photoAt{kPhotoAt.x * mirror, kPhotoAt.y};
    panel.imgPhoto = &theme::Sprite(root, "ImgPhoto", {.at = photoAt, .size = kPhotoSize});

    // The sign has the photo's place and size, so it covers the picture while it is on.
    panel.imgAutoPlay = &root.CreateChild("ImgAutoPlay", photoAt);
    theme::Shape(*panel.imgAutoPlay, "Disc", {.size = kPhotoSize, .colour = theme::kInk.WithAlpha(0.85F)});
    theme::Sprite(*panel.imgAutoPlay, "Icon", {.sprite = "icons/robot", .size = {34, 34}});
    panel.imgAutoPlay->SetActive(false);
}

// The timer and the bubbles stand on the edge that faces the board.
void BuildSigns(PlayerDisplayController& panel, Vec2 corner) {
    GameObject& root = *panel.gameObject;
    const float mirror = -corner.x;
    // The edge is 52 below the middle of an upper panel and 52 above that of a lower one. The
    // factors are measured from the panel's middle: 1.05 puts the timer 54.6 out, right on the
    // edge, and 1.7 puts the emotion 88.4 out, well past it.
    const float edge = -corner.y * kSeatPanelSize.y / 2;

    panel.imgTimeBar =
        &theme::Sprite(root, "ImgTimeBar", {.at = {kBadgeX * mirror, edge * 1.05F}, .size = {48, 48}});
    panel.lblTimer = &theme::Label(*panel.imgTimeBar->gameObject, "LblTimer", {.at = {0, 1}, .fontSize = 28});
    panel.imgTimeBar->gameObject->depth = 1;  // A bubble never hides the seconds left.
    // The timer's picture and label are put in the panel before it is reset.
    panel.ResetTimer();

    panel.imgEmotion =
        &theme::Sprite(root, "ImgEmotion", {.at = {kTextX * mirror, edge * 1.7F}, .size = {104, 104}});
    panel.imgMessageBG =
        &theme::Sprite(root, "ImgMessageBG",
                       {.sprite = "speech_bubble", .at = {-48 * mirror, edge * 0.85F}, .size = kBubbleSize});
    panel.imgMessageBG->pivot = kBubbleTip;
    panel.lblChatMessage = &theme::Label(*panel.imgMessageBG->gameObject, "LblChatMessage",
                                         {.at = {98, -54}, .fontSize = 24, .width = 278, .lines = 2});
    panel.lblChatMessage->size.y = 64;
    panel.imgEmotion->gameObject->depth = 1;
    panel.imgEmotion->gameObject->SetActive(false);
    panel.imgMessageBG->gameObject->SetActive(false);
}

PlayerDisplayController& BuildPanel(GameObject& parent, int position) {
    // Position 0 is the lower left, 1 the upper left, 2 the upper right and 3 the lower right, so
    // seat 1 goes to (-202, 424).
    const Vec2 corner = kCorners[position];
    GameObject& root =
        parent.CreateChild("SeatPanel" + std::to_string(position),
                           {corner.x * kSeatPanelX, corner.y > 0 ? kOnlineUpperRowY : kOnlineLowerRowY});
    root.Add<Collider2D>(kSeatPanelSize);

    auto& panel = root.Add<PlayerDisplayController>();
    BuildIdentity(panel, /*mirror=*/-corner.x);
    BuildSigns(panel, corner);
    // The border and the ribbon were made without a sprite, so the style has to follow both
    // builders.
    panel.SetStyle(rules::kColours[position]);
    root.SetActive(false);
    return panel;
}

// Both stand over the die: the one invites a tap, the other points away to the other players.
void BuildTurnArrows(PlayerInfoController& panels) {
    const auto arrow = [&panels](std::string name, float alpha) {
        GameObject* object = theme::Sprite(*panels.gameObject, std::move(name),
                                           {.sprite = "turn_arrow",
                                            .at = {0, kOnlineLowerRowY + 68},
                                            .colour = theme::kWhite.WithAlpha(alpha)})
                                 .gameObject;
        object->SetActive(false);
        return object;
    };
    panels.imgArrow1 = arrow("ImgArrow1", 1);
    panels.imgArrow2 = arrow("ImgArrow2", 0.45F);
    // The fainter arrow is the same picture on the same spot, turned half round.
    panels.imgArrow2->localAngle = 180;
}

ui::Label& BuildNote(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Colour colour) {
    ui::Sprite& plate = theme::Shape(parent, name + "Plate", {at, size, colour, /*radius=*/24});
    ui::Label& label = theme::Label(
        parent, name, {.at = at, .fontSize = 24, .colour = theme::kWhite, .width = size.x - 14, .lines = 2});
    // Plate and label are siblings, not parent and child. LabelPlate ties the two together, and
    // the caller gets only the label to write on or hide.
    plate.gameObject->Add<ui::LabelPlate>(plate, label);
    return label;
}

}  // namespace

void BuildSeatPanels(MatchScene& match) {
    GameObject& root = match.hud.onlineUI.root->CreateChild("SeatPanels");
    root.depth = kBubbleDepth;
    auto& panels = root.Add<PlayerInfoController>();
    for (const MyColour colour : rules::kColours) {
        // BuildPanel takes its colour back from kColours by this number, so the order of kColours
        // has to match the enum's values.
        const int position = static_cast<int>(colour);
        panels.playerDisplayControllerArray[position] = &BuildPanel(root, position);
        panels.textureAvatars[position] = PlaneSprite(colour);
    }
    BuildTurnArrows(panels);
    // The warning lies on the grass, where it hides no square.
    panels.lblNoActionLeft =
        &BuildNote(root, "LblNoActionLeft", {82, kOnlineBoardY - 84}, {128, 72}, theme::kRed);
    panels.lblNoActionLeft->gameObject->SetActive(false);

    auto& driver = match.scene.CreateRoot("GameBoardSFSController").Add<GameBoardSFSController>();
    match.controller.gameBoardSFSController = &driver;
    driver.gameBoardController = &match.controller;
    driver.playerInfoController = &panels;
    // These pointers are copied now, so the controller must already have its gate and its message
    // box.
    driver.guiGate = match.controller.guiGate;
    driver.dialogMessage = match.controller.dialogMessage;
    driver.dialogTopMessage = &BuildTopMessageBox(match.dialogScreen);
    driver.gameBoardGO = &match.board;
    // Ratio zones are for two, so this corner has no panel.
    driver.lblBetRatio =
        &BuildNote(root, "LblBetRatio", {-kSeatPanelX, kOnlineUpperRowY}, {212, 56}, theme::kInk);
}

}  // namespace hangars::scenes

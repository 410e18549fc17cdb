/*
 * Gives each seat panel a card that opens over the board, with the player's facts on top and a row
 * of actions below. Every card gets both rows, one for oneself and one for an opponent, in the
 * same area; the component keeps them apart as meObj and enemyObj. Taps go to the online driver or
 * to the throw controller. The driver, its panels and their positions must exist beforehand, as
 * BuildSeatPanels makes them.
 */
#include "engine/Collider2D.h"
#include "game/match/dialogs/DialogPlayerInfo.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr int kCardDepth = 50;
constexpr Vec2 kCardSize{520, 304};
constexpr float kCardInset = 50;  // Of its middle from the screen's, towards its panel.
constexpr float kActionRowY = -74;
constexpr Vec2 kItemSize{114, 116};
// Indexed by the item number, which is also cast to ThrowItemType for the throw. The order here
// and in kItemSprites has to follow that enum, and both need an entry for each of the
// kThrowItemTypeCount items.
constexpr std::array kItemNames = {"Egg", "Bomb", "Shit", "Tomato"};
constexpr std::array kItemSprites = {"throw_egg", "throw_bomb", "throw_shit", "throw_tomato"};

void BuildFacts(DialogPlayerInfo& card, GameObject& face) {
    card.ImgPhoto = &theme::Avatar(face, "ImgPhoto", {.at = {-182, 70}, .size = 108});
    const auto line = [&face](const char* name, float y, Colour colour) {
        return &theme::Label(face, name,
                             {.at = {-112, y}, .colour = colour, .align = ui::Align::Left, .width = 214});
    };
    card.lblID = line("LblID", 106, theme::kInk);
    card.lblCoin = line("LblCoin", 70, theme::kInk);
    card.lblRecord = line("LblRecord", 34, theme::kSoftInk);
}

void BuildMyActions(DialogPlayerInfo& card, GameObject& face, GameBoardSFSController& driver) {
    GameObject& row = *(card.meObj = &face.CreateChild("Me"));
    constexpr Vec2 kSize{228, 76};
    card.BtnDraw = &theme::Button(row, "BtnDraw",
                                  {.text = "card_draw",
                                   .icon = "icons/handshake",
                                   .at = {-120, kActionRowY + 22},
                                   .size = kSize,
                                   .fontSize = 26},
                                  [&driver] { driver.BtnDrawClicked(); });
    card.BtnResign = &theme::Button(row, "BtnResign",
                                    {.text = "card_resign",
                                     .icon = "icons/flag",
                                     .at = {120, kActionRowY + 22},
                                     .size = kSize,
                                     .colour = theme::kRed,
                                     .fontSize = 26},
                                    [&driver] { driver.BtnResignClicked(); });
    theme::Label(row, "LblHint",
                 {.text = "card_hint",
                  .at = {0, kActionRowY - 44},
                  .fontSize = theme::kSmallText,
                  .colour = theme::kSoftInk,
                  .width = kCardSize.x - 48});
}

void BuildThrowButtons(DialogPlayerInfo& card, GameObject& face, PlayerInfoController& panels, int position) {
    card.enemyObj = &face.CreateChild("Enemy");
    for (int item = 0; item < rules::kThrowItemTypeCount; ++item) {
        // Four tiles, 114 wide with gaps of 8, are centred on the card: their middles fall at
        // -183, -61, 61 and 183. The 1.5 is the middle of the indices 0 to 3, so it changes with
        // the number of items.
        const Vec2 at{(static_cast<float>(item) - 1.5F) * (kItemSize.x + 8), kActionRowY};
        GameObject& tile = theme::Card(*card.enemyObj, std::string("BtnThrow") + kItemNames[item],
                                       {.at = at, .size = kItemSize});
        theme::Sprite(tile, "Icon", {.sprite = kItemSprites[item], .at = {0, 16}, .size = {72, 72}});
        card.lblStock[item] = &theme::Label(
            tile, "LblStock", {.at = {0, -36}, .fontSize = theme::kSmallText, .width = kItemSize.x - 10});
        // Item and seat are captured by value, as the loop variable is gone at the tap. The throw
        // controller is looked up only then, so it may be set after the cards are built.
        theme::Tappable(tile, kItemSize, [&panels, item, position] {
            panels.throwItemController->ThrowAtPanel(static_cast<ThrowItemType>(item), position);
        });
    }
}

// It unfolds over the board from the edge at which its panel stands.
DialogPlayerInfo& BuildCard(MatchScene& match, int position) {
    GameBoardSFSController& driver = *match.controller.gameBoardSFSController;
    PlayerInfoController& panels = *driver.playerInfoController;
    const Vec2 panelAt = panels.playerDisplayControllerArray[position]->gameObject->localPosition;
    // The sign points from the panel to the board. An upper panel at y 424 gives -1: the hinge
    // lands on 424 - (52 + 12) = 360 and the face's middle 152 beneath it, so the card fills 56 to
    // 360. A lower one at -328 starts at -264 and reaches up to 40.
    const float inwards = panelAt.y > 0 ? -1 : 1;

    GameObject& holder = match.dialogScreen.CreateChild("DialogPlayerInfo");
    holder.depth = kCardDepth;
    holder.SetActive(false);
    GameObject& beside = holder.CreateChild("BtnClose");
    GameObject& hinge = holder.CreateChild(
        "Card", {std::copysign(kCardInset, panelAt.x), panelAt.y + inwards * (kSeatPanelSize.y / 2 + 12)});
    auto& card = hinge.Add<DialogPlayerInfo>();
    card.DialogInfoGrp = &holder;
    beside.Add<Collider2D>(theme::ScreenSize());
    beside.Add<ui::Button>().onClick = [&card] { card.HideDialog(); };

    GameObject& face = theme::Panel(hinge, "Face", {.at = {0, inwards * kCardSize.y / 2}, .size = kCardSize});
    // The close button's collider covers the whole screen, so the face has one of its own for taps
    // that land on the card.
    face.Add<Collider2D>(kCardSize);
    BuildFacts(card, face);
    BuildMyActions(card, face, driver);
    BuildThrowButtons(card, face, panels, position);
    const ui::Button& mute = theme::Button(
        *card.enemyObj, "BtnMute",
        {.text = "Btn_lblMute", .at = {174, 70}, .size = {132, 72}, .colour = theme::kWhite, .fontSize = 24},
        [&driver] {
            PlayClick();
            driver.BtnMuteClicked();
        });
    // BtnMuteClicked takes no seat, so muting is not tied to one card, and the captions of all the
    // cards are gathered in one list.
    panels.lblMute.push_back(mute.caption);
    return card;
}

}  // namespace

void BuildPlayerCards(MatchScene& match) {
    auto& panels =
        match.controller.gameBoardSFSController->playerInfoController->playerDisplayControllerArray;
    for (int position = 0; position < std::ssize(panels); ++position) {
        panels[position]->dialogPlayerInfo = &BuildCard(match, position);
    }
}

}  // namespace hangars::scenes

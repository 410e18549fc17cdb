/*
 * Builds three dialogs for the end of play: the result of a match, the notice that a player has
 * won, and the ranking that belongs to that notice. The result dialog holds a local face with the
 * table of records and an online one with seat cards, bet and coins; both are built in either mode
 * and start hidden. What changes later is stored as pointers in the dialog or record component,
 * with the colour's number as the index for what exists per player. The online driver's pointer is
 * copied while building, so a driver made later would not reach the dialog.
 */
#include "game/match/MatchRecordController.h"
#include "game/match/PlaneSprite.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/match/dialogs/DialogPlayerWin.h"
#include "game/services/GameUtil.h"
#include "rules/board/Board.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr Vec2 kLocalSize{600, 772};
constexpr Vec2 kOnlineSize{600, 752};
constexpr Vec2 kButtonSize{236, 80};
constexpr float kButtonX = 125;

constexpr float kTableWidth = 548;
constexpr float kTableRowHeight = 40;
// Columns stand at -26, 60, 146 and 232. The first begins at -69, just right of the captions,
// which run from -260 to -70.
constexpr float kFirstColumnX = -26;
constexpr float kColumnWidth = 86;

// By colour. Red and blue, who play the matches of two, stand in the middle.
constexpr std::array<float, rules::kColourCount> kCardX = {-70, -210, 70, 210};
constexpr Vec2 kCardSize{130, 196};

using Record = MatchRecordController;

// A row of the table: its caption and the member of the record that keeps its labels, one per
// colour. The pointer to member lets one loop fill all the arrays, so a new row takes an entry
// below, an array in the record and another 40 of height.
struct Statistic {
    const char* text;
    Record::ByColour<ui::Label> Record::*labels;
};
constexpr Statistic kStatistics[] = {
    {"record_rank", &Record::lblRank_P},   {"record_finished", &Record::lblPF_P},
    {"record_captured", &Record::lblPK_P}, {"record_lost", &Record::lblPC_P},
    {"record_steps", &Record::lblTS_P},    {"record_flights", &Record::lblFly_P},
    {"record_sixes", &Record::lblR6_P},    {"record_triple_sixes", &Record::lblR666_P},
};

// `top` is the middle of its row of planes.
void BuildRecordTable(MatchScene& match, GameObject& parent, float top) {
    GameObject& table = parent.CreateChild("MatchRecord", {0, top});
    auto& record = table.Add<Record>();
    record.gameBoardController = &match.controller;
    const float firstRowY = -54;

    for (const MyColour colour : rules::kColours) {
        const int slot = static_cast<int>(colour);
        const Vec2 at(kFirstColumnX + kColumnWidth * static_cast<float>(slot), 0);
        // The plane belongs to the table and not to its column, so switching Grp_P leaves it as it
        // is; it has its own entry in imgPlaneList.
        record.imgPlaneList[slot] = &theme::Sprite(table, "ImgPlane", {PlaneSprite(colour), at, {60, 60}});
        GameObject& column = table.CreateChild("Grp_" + ColourName(colour), at);
        // The stripes are made later and in the table itself; the depth lifts the column's labels
        // above them.
        column.depth = 1;
        column.SetActive(false);
        record.Grp_P[slot] = &column;
        // The picture shares the spot of the column's record_rank label, the first statistic.
        record.imgRankList[slot] =
            &theme::Sprite(column, "ImgRank", {.at = {0, firstRowY}, .size = {44, 44}});
    }

    float y = firstRowY;
    bool isShaded = true;
    for (const Statistic& statistic : kStatistics) {
        // exchange returns the old value and flips the flag, so rows 1, 3, 5 and 7 get a stripe.
        if (std::exchange(isShaded, !isShaded)) {
            theme::Shape(table, "Stripe",
                         {{0, y}, {kTableWidth, kTableRowHeight}, theme::kSand, /*radius=*/12});
        }
        theme::Label(table, "LblCaption",
                     {.text = statistic.text,
                      .at = {14 - kTableWidth / 2, y},
                      .fontSize = theme::kSmallText,
                      .align = ui::Align::Left,
                      .width = 190});
        // The columns have to exist by now, as the labels are their children and are hidden with
        // them. They get no text here.
        for (int slot = 0; slot < rules::kColourCount; ++slot) {
            (record.*statistic.labels)[slot] =
                &theme::Label(*record.Grp_P[slot], statistic.text, {.at = {0, y}, .width = kColumnWidth - 6});
        }
        y -= kTableRowHeight;
    }
}

// A plane in a burst of light, with the trophy beside it.
ui::Sprite& BuildWinner(GameObject& parent, Vec2 at) {
    // Only the plane is returned, still without a sprite, since the winner is not known while the
    // scene is built.
    GameObject& stage = parent.CreateChild("Winner", at);
    theme::Sprite(stage, "Glow", {.sprite = "glow", .size = {300, 170}});
    theme::Sprite(stage, "Chess", {.sprite = "trophy", .at = {68, 0}, .size = {124, 124}});
    return theme::Sprite(stage, "ImgWinner", {.at = {-62, 0}, .size = {124, 124}});
}

void BuildLocalFace(MatchScene& match, DialogEndGame& dialog, float halfHeight) {
    GameObject& panel = *dialog.panLocal;
    dialog.imgWinner = &BuildWinner(panel, {0, halfHeight - 60});
    // BuildWinner returns only the plane, so the trophy is fetched by the name it gets there. The
    // two names have to agree, as the result is used at once.
    dialog.Chess = panel.FindChild("Chess")->Get<ui::Sprite>();
    BuildRecordTable(match, panel, halfHeight - 174);

    // The row of buttons is centred 44 above the body's lower edge, so buttons 80 high end 4 above
    // it.
    const float y = 44 - halfHeight;
    dialog.btnContinue =
        theme::Button(panel, "BtnContinue",
                      {"btn_continue", "icons/play", {-kButtonX, y}, kButtonSize, theme::kOrange},
                      [&dialog] { dialog.BtnContinueClicked(); })
            .gameObject;
    dialog.btnEndLocalGame =
        theme::Button(panel, "BtnEndLocalGame", {"result_end_game", "icons/home", {kButtonX, y}, kButtonSize},
                      [&dialog] { dialog.BtnLocalEndGameClicked(); })
            .gameObject;
}

void BuildSeatCard(DialogEndGame& dialog, MyColour colour, float y) {
    const int slot = static_cast<int>(colour);
    GameObject& card = dialog.panOnline->CreateChild("Seat_" + ColourName(colour), {kCardX[slot], y});
    // Each colour gets a card, though a match of two needs fewer, so they all start hidden and are
    // reached through imgPlayerArr.
    card.SetActive(false);
    dialog.imgPlayerArr[slot] = &card;
    // Ten more than the card in both directions leaves a rim of 5. Cards stand 140 apart, so the
    // rims of neighbours, 140 wide, just meet.
    dialog.HighLightList[slot] =
        theme::Shape(card, "HighLight", {.size = kCardSize + 10.F, .colour = theme::kOrange, .radius = 26})
            .gameObject;
    theme::Card(card, "Card", {.size = kCardSize});
    theme::Sprite(card, "ImgPlane", {PlaneSprite(colour), {0, 60}, {66, 66}});

    const float width = kCardSize.x - 12;
    dialog.lblPlayerNameArr[slot] = &theme::Label(
        card, "LblName", {.at = {0, -1}, .fontSize = theme::kSmallText, .width = width, .lines = 2});
    dialog.lblPlayerNameArr[slot]->lineSpacing = 1.1F;
    dialog.lblCoinChangeListSimple[slot] =
        &theme::Label(card, "LblCoinChange", {.at = {0, -46}, .fontSize = 30, .width = width});
    dialog.lblPageStatusList[slot] = &theme::Label(
        card, "LblState",
        {.at = {0, -76}, .fontSize = theme::kSmallText, .colour = theme::kSoftInk, .width = width});

    // The plate spans -103 to -65 and so covers the state label at -76 when it is on. Its caption
    // is a child and comes and goes with it.
    ui::Sprite& mark = theme::Shape(card, "ImgPlayAgain",
                                    {.at = {0, -84}, .size = {kCardSize.x + 4, 38}, .colour = theme::kInk});
    mark.gameObject->SetActive(false);
    dialog.imgPlayAgainList[slot] = &mark;
    dialog.lblPlayAgainList[slot] =
        &theme::Label(*mark.gameObject, "LblPlayAgain",
                      {.fontSize = theme::kSmallText, .colour = theme::kWhite, .width = width});
}

void BuildOnlineFace(DialogEndGame& dialog, float halfHeight) {
    GameObject& panel = *dialog.panOnline;
    theme::Sprite(panel, "Glow", {.sprite = "glow", .at = {0, halfHeight - 60}, .size = {220, 170}});
    dialog.imgResult = &theme::Sprite(panel, "ImgResult", {.at = {0, halfHeight - 60}, .size = {132, 132}});
    dialog.lblReason = &theme::Label(panel, "LblReason", {.at = {0, halfHeight - 148}, .width = kTableWidth});
    for (const MyColour colour : rules::kColours) BuildSeatCard(dialog, colour, halfHeight - 278);

    const auto term = [&](const char* name, float x) {
        return &theme::Label(panel, name,
                             {.at = {x, halfHeight - 412},
                              .fontSize = theme::kSmallText,
                              .colour = theme::kSoftInk,
                              .width = 176});
    };
    dialog.lblBetBaseSimple = term("LblBetBase", -184);
    dialog.lblBetRatioSimple = term("LblBetRatio", 0);
    dialog.lblBetCommission = term("LblBetCommission", 184);

    GameObject& purse =
        *theme::Shape(panel, "Balance", {{0, halfHeight - 474}, {380, 64}, theme::kSand}).gameObject;
    theme::Sprite(purse, "ImgCoin", {"coin", {-154, 0}, {50, 50}});
    dialog.lblMyResultCoinsSimple =
        &theme::Label(purse, "LblMyCoins", {.at = {18, 0}, .fontSize = 30, .width = 290});

    const float y = 44 - halfHeight;
    GameObject& dimmer = panel.CreateChild("PlayAgain", {-kButtonX - 10, y});
    dimmer.Add<DrawGroup>();
    // The dialog gets the wrapper with its DrawGroup and not the button inside, so switching
    // btnPlayAgain takes the button's face, icon and caption along as one.
    dialog.btnPlayAgain = &dimmer;
    theme::Button(dimmer, "BtnPlayAgain",
                  {"DialogGameEnd_lblPlayAgain", "icons/refresh", {0, 0}, {260, 80}, theme::kOrange},
                  [&dialog] { dialog.BtnPlayAgainClicked(); });
    dialog.btnEndOnlineGame = theme::Button(panel, "BtnEndOnlineGame",
                                            {"result_leave", "icons/exit", {kButtonX + 20, y}, kButtonSize},
                                            [&dialog] { dialog.BtnEndOnlineGameClicked(); })
                                  .gameObject;
}

}  // namespace

void BuildResultDialog(MatchScene& match) {
    const theme::DialogParts parts =
        theme::Dialog(match.dialogScreen, "DialogEndGame",
                      {.size = GameUtil::GetInstance().isOnline ? kOnlineSize : kLocalSize});
    auto& dialog = parts.root.Add<DialogEndGame>();
    match.controller.dialogEndGame = &dialog;
    dialog.gameBoardController = &match.controller;
    dialog.gameBoardSFSController = match.controller.gameBoardSFSController;
    dialog.imgBackground = &match.dialogBackground;
    // No title is passed above, since the title's label serves the dialog as lblStatus.
    dialog.lblStatus = &parts.title;
    const auto panel = [&parts](const char* name) {
        GameObject& created = parts.body.CreateChild(name);
        created.SetActive(false);
        return &created;
    };
    // Both panels come before the faces, which dereference them.
    dialog.panLocal = panel("PanLocal");
    dialog.panOnline = panel("PanOnline");
    BuildLocalFace(match, dialog, parts.bodySize.y / 2);
    BuildOnlineFace(dialog, parts.bodySize.y / 2);
}

void BuildPlayerWinDialog(MatchScene& match) {
    // The ranking has a record table of its own, apart from that of the result dialog. It is built
    // first because the winner's dialog takes its root as GUIRanking.
    const theme::DialogParts ranking =
        theme::Dialog(match.dialogScreen, "MatchRanking", {.title = "GUIRank_title", .size = {600, 630}});
    BuildRecordTable(match, ranking.body, ranking.bodySize.y / 2 - 32);
    // The handler captures the controller and not `match`, which is gone once the scene is built.
    theme::Button(ranking.body, "BtnMainMenu",
                  {"pause_menu", "icons/home", {0, 44 - ranking.bodySize.y / 2}, kButtonSize},
                  [&controller = match.controller] { controller.GoToMainMenuSceneWithGate(); });

    const theme::DialogParts parts = theme::Dialog(match.dialogScreen, "DialogPlayerWin",
                                                   {.title = "result_all_home", .size = {480, 480}});
    auto& dialog = parts.root.Add<DialogPlayerWin>();
    dialog.gameController = &match.controller;
    dialog.guiHUD = match.hud.gameObject;
    dialog.imgBackground = &match.dialogBackground;
    dialog.GUIRanking = &ranking.root;
    dialog.imgWinner = &BuildWinner(parts.body, {0, 106});

    GameObject& buttons = parts.body.CreateChild("Buttons", {0, -44});
    dialog.btnContinue = theme::Button(buttons, "BtnContinue",
                                       {"btn_continue", "icons/play", {0, 0}, kButtonSize, theme::kOrange},
                                       [&dialog] { dialog.BtnContinueClicked(); })
                             .gameObject;
    dialog.btnEndGame =
        theme::Button(buttons, "BtnEndGame", {"result_end_game", "icons/flag", {0, 6}, kButtonSize},
                      [&dialog] { dialog.BtnEndGameClicked(); })
            .gameObject;
}

}  // namespace hangars::scenes

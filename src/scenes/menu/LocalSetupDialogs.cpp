/*
 * Builds the three dialogs that the local setup page opens: more dice options, the note on the
 * danger zone and the gallery of boards. BuildLocalSetupDialogs stores all three in the page, and
 * it has to run before code that reads page.boardChooser. The option toggles are stored in the
 * page and not in their dialog, while the gallery keeps its own tiles and reports taps to
 * BoardChooser.
 */
#include "scenes/menu/LocalSetupDialogs.h"

#include "game/menu/dialogs/DialogDangerZone.h"
#include "game/menu/dialogs/DialogOptionsMore.h"
#include "game/menu/pages/GUIOptions.h"
#include "game/menu/widgets/BoardChooser.h"
#include "rules/board/Board.h"
#include "scenes/menu/MenuScene.h"

namespace hangars::scenes {
namespace {

constexpr int kGalleryColumns = 3;
constexpr Vec2 kTileSize{172, 206};
constexpr float kTilePicture = 156;

// A chip that shows the faces on which a plane may take off.
ui::Toggle& TakeOffChoice(GameObject& row, const char* name, float x, const std::vector<int>& faces) {
    constexpr float kFaceSize = 52;
    const auto count = static_cast<float>(faces.size());
    // The group is looked up on the row, so the row must have its RadioGroup before the first
    // choice is made. The width follows the faces: 210 for three, 158 for two, 106 for one.
    ui::Toggle& choice = theme::Choice(
        row, name, {.at = {x, 0}, .size = {count * kFaceSize + 54, 84}, .group = row.Get<ui::RadioGroup>()},
        PlayClick);
    // Centres the faces on the chip: three stand at -52, 0 and 52, two at -26 and 26, one at 0.
    float faceX = (1 - count) * kFaceSize / 2;
    for (const int face : faces) {
        theme::Sprite(
            theme::Face(choice), "Face",
            {.sprite = "dice_" + std::to_string(face), .at = {faceX, 0}, .size = {kFaceSize, kFaceSize}});
        faceX += kFaceSize;
    }
    return choice;
}

DialogOptionsMore& BuildMoreDialog(MenuScene& menu, GUIOptions& page) {
    const theme::DialogParts parts =
        theme::Dialog(menu.screen, "DialogOptionsMore", {.title = "setup_more_title", .size = {560, 584}});
    auto& dialog = parts.root.Add<DialogOptionsMore>();
    dialog.imgBackground = &menu.dialogBackground;
    const float left = -parts.bodySize.x / 2;

    theme::Label(parts.body, "LblTakeOff",
                 {.text = "setup_take_off", .at = {left + 4, 202}, .align = ui::Align::Left});
    GameObject& row = parts.body.CreateChild("TakeOff", {0, 130});
    row.Add<ui::RadioGroup>();
    // The x values fit the chip widths: the three chips fill -252 to 252 with gaps of 15, so a
    // change to the faces or their size means new positions.
    page.radTakeOff1 = &TakeOffChoice(row, "Even", -147, {2, 4, 6});
    page.radTakeOff2 = &TakeOffChoice(row, "FiveOrSix", 52, {5, 6});
    page.radTakeOff3 = &TakeOffChoice(row, "Six", 199, {6});

    // A switch outside the radio group, so it can be set independently of the take-off rule.
    page.radUnlimited6 =
        &theme::Switch(parts.body, "SixLimit",
                       {.text = "setup_six_limit", .at = {0, 26}, .width = parts.bodySize.x - 8}, PlayClick);
    theme::Paragraph(parts.body, "LblSixLimit",
                     {.text = "setup_six_limit_hint",
                      .at = {0, -10},
                      .width = parts.bodySize.x - 8,
                      .height = 100,
                      .fontSize = theme::kSmallText,
                      .colour = theme::kSoftInk});
    theme::Button(parts.body, "BtnOk", {.text = "ok", .at = {0, -172}, .colour = theme::kOrange},
                  [&page] { page.BtnMoreOkClicked(); });
    return dialog;
}

// It belongs to the page, and so leaves with it.
DialogDangerZone& BuildDangerZoneNote(GUIOptions& page) {
    const theme::DialogParts parts =
        theme::Dialog(*page.gameObject, "DialogDangerZone",
                      {.title = "danger_zone", .size = {540, 590}, .colour = theme::kRed});
    // This dialog brings its own dim, where the other two point to the menu's shared background.
    // As a child of the dialog it comes and goes with it, so it is left switched on; the depth of
    // -1 puts it behind the dialog's other parts.
    GameObject& dim = theme::Dim(parts.root, "Dim");
    dim.depth = -1;
    dim.SetActive(true);
    theme::Sprite(parts.body, "Bomb", {.sprite = "bomb", .at = {0, 160}, .size = {128, 128}});
    theme::Paragraph(parts.body, "LblText",
                     {.text = "danger_zone_text",
                      .at = {0, 84},
                      .width = parts.bodySize.x,
                      .height = 200,
                      .align = ui::Align::Centre});
    theme::Button(parts.body, "BtnClose", {.text = "ok", .at = {0, -176}, .colour = theme::kOrange},
                  [&page] { page.BtnDangerZoneCloseClicked(); });
    return parts.root.Add<DialogDangerZone>();
}

void AddBoardTile(BoardChooser& chooser, GameObject& grid, int board) {
    GameObject& tile = grid.CreateChild("BtnMap" + std::to_string(board + 1));
    // The board number is captured by value, because the parameter is gone when the tile is
    // tapped. It counts from 0, while the object's name counts from 1.
    theme::Tappable(tile, kTileSize, [&chooser, board] { chooser.BoardClicked(board); });
    theme::Card(tile, "Card", {.size = kTileSize});
    // The orange shape is 176 wide and the surface on it 164, which leaves a border of 6 all
    // round. Picture and name are created after it, so that the mark does not cover them.
    GameObject& mark =
        *theme::Shape(tile, "Chosen", {{0, 0}, kTileSize + Vec2(4, 4), theme::kOrange, 22}).gameObject;
    theme::Shape(mark, "Surface",
                 {{0, 0}, kTileSize - Vec2(8, 8), Lerp(theme::kWhite, theme::kGold, 0.3F), 16});

    ui::Sprite& picture =
        theme::Sprite(tile, "Picture", {.at = {0, 17}, .size = {kTilePicture, kTilePicture}});
    // The position in the list stands for the board number, so tiles must be added in ascending
    // order from 0, as the gallery's loop does.
    chooser.tiles.push_back({picture, mark});
    theme::Label(tile, "LblName",
                 {.text = BoardChooser::NameKey(board),
                  .at = {0, -79},
                  .fontSize = theme::kSmallText,
                  .width = kTilePicture});
}

BoardChooser& BuildBoardGallery(MenuScene& menu, GUIOptions& page) {
    // Leaves 80 of the screen free up to a limit: 1056 on a screen of 1136, and 1100 from 1180 on.
    // Boards that do not fit are reached by scrolling.
    const float height = std::min(theme::ScreenSize().y - 80, 1100.F);
    const theme::DialogParts parts =
        theme::Dialog(menu.screen, "BoardChooser",
                      {.title = "setup_choose_board", .size = {600, height}, .hasCloseButton = true});
    auto& chooser = parts.root.Add<BoardChooser>();
    chooser.imgBackground = &menu.dialogBackground;
    chooser.guiOptions = &page;
    parts.close->onClick = [&chooser] { chooser.BtnCloseClicked(); };

    ui::ScrollView& gallery =
        theme::ScrollList(parts.body, "Gallery", {.at = {0, 6}, .size = parts.bodySize + Vec2(0, 20)});
    auto& grid = gallery.content->Add<ui::Grid>();
    grid.columns = kGalleryColumns;
    // The cell is larger than the tile, which gives gaps of 10 across and 14 down.
    grid.cellSize = kTileSize + Vec2(10, 14);
    for (int board = 0; board < rules::kBoardCount; ++board) AddBoardTile(chooser, *gallery.content, board);
    return chooser;
}

}  // namespace

void BuildLocalSetupDialogs(MenuScene& menu, GUIOptions& page) {
    page.dialogOptionsMore = &BuildMoreDialog(menu, page);
    page.dialogDangerZone = &BuildDangerZoneNote(page);
    page.boardChooser = &BuildBoardGallery(menu, page);
}

}  // namespace hangars::scenes

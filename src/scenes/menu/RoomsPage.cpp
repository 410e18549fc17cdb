/*
 * Builds the room list and the two pop-ups opened from it, one with the facts about a room and one
 * for choosing between two and four players. BuildRoomsPage makes the page object first, since the
 * pop-ups are children of it and keep a pointer back to it. The list starts empty: the page gets
 * BuildRow as its row maker, and each row wires its own taps to its RoomItemController. AddPopup
 * holds the wiring that both pop-ups share.
 */
#include "engine/Camera.h"
#include "game/menu/dialogs/DialogChooseMode.h"
#include "game/menu/dialogs/DialogRoomInfo.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/menu/widgets/RoomItemController.h"
#include "scenes/menu/OnlinePages.h"

namespace hangars::scenes {
namespace {

constexpr Vec2 kRowSize{theme::kContentWidth, 124};
constexpr int kUsualRows = 5;

GameObject& BuildRow(GameObject& grid) {
    GameObject& root = grid.CreateChild("RoomItem");
    auto& row = root.Add<RoomItemController>();
    // The whole row is a tap area with the same action as the play button; only the info button
    // does something else.
    theme::Tappable(root, kRowSize, [&row] { row.OnRoomClicked(); });
    theme::Panel(root, "Panel", {.size = kRowSize});
    row.ImgIcon = &theme::Sprite(root, "Icon", {.at = {-232, 0}, .size = {100, 100}});
    // The name ends at x 114 and the stake below it at 112, short of the info button, whose left
    // edge is at 126.
    row.lblName = &theme::Label(
        root, "LblName",
        {.at = {-166, 22}, .fontSize = theme::kHeadingText, .align = ui::Align::Left, .width = 280});
    theme::Sprite(root, "Coin", {.sprite = "coin", .at = {-151, -23}, .size = {32, 32}});
    row.lblBetBase = &theme::Label(root, "LblBetBase",
                                   {.at = {-128, -23},
                                    .fontSize = 24,
                                    .colour = theme::kSoftInk,
                                    .align = ui::Align::Left,
                                    .width = 240});
    theme::IconButton(root, "BtnInfo",
                      {.icon = "icons/info", .at = {156, 0}, .size = 60, .colour = theme::kWhite},
                      [&row] { row.OnInfoClicked(); });
    theme::IconButton(root, "BtnPlay", {.icon = "icons/play", .at = {238, 0}, .colour = theme::kOrange},
                      [&row] { row.OnRoomClicked(); });
    return root;
}

// The pop-ups belong to the page, and so leave with it.
template <class Popup>
Popup& AddPopup(const theme::DialogParts& parts, GUIRooms& page) {
    // Works only for dialogs built with hasCloseButton, because `parts.close` is used without a
    // test.
    auto& popup = parts.root.Add<Popup>();
    popup.guiRooms = &page;
    // Each pop-up gets a dim of its own on the page, named after its root, and not the background
    // that the ordinary dialogs share.
    popup.imgBackground = &theme::Dim(*page.gameObject, parts.root.name + "Background");
    parts.close->onClick = [&popup] { popup.BtnCloseClicked(); };
    return popup;
}

// Refers to two labels that the scene owns, so a Fact may be dropped without harm to them.
struct Fact {
    ui::Label& caption;
    ui::Label& value;
};

// One line of the room's facts, with a fixed caption on the left and a value on the right that is
// left empty for the dialog to fill. Cards are 68 high and the callers place them 76 apart, which
// leaves gaps of 8.
Fact AddFact(GameObject& body, const char* name, const char* icon, const char* text, float y) {
    GameObject& card = theme::Card(body, name, {.at = {0, y}, .size = {484, 68}});
    theme::Sprite(card, "Icon", {.sprite = icon, .at = {-204, 0}, .size = {36, 36}, .colour = theme::kBlue});
    return {theme::Label(card, "LblCaption",
                         {.text = text,
                          .at = {-170, 0},
                          .colour = theme::kSoftInk,
                          .align = ui::Align::Left,
                          .width = 250}),
            theme::Label(card, "LblValue",
                         {.at = {218, 0}, .fontSize = 28, .align = ui::Align::Right, .width = 130})};
}

DialogRoomInfo& BuildRoomInfo(GUIRooms& page) {
    const theme::DialogParts parts =
        theme::Dialog(*page.gameObject, "DialogRoomInfo", {.size = {540, 676}, .hasCloseButton = true});
    auto& info = AddPopup<DialogRoomInfo>(parts, page);
    // The dialog is given no title of its own; the title label serves for the room's name.
    info.lblName = &parts.title;
    const Fact stake = AddFact(parts.body, "Stake", "icons/coin", "bet_base", 236);
    // This is the one card whose caption is handed over as well, so the dialog can reword it along
    // with the value.
    info.lblBetBase = &stake.caption;
    info.lblBetBaesValue = &stake.value;
    // The Fact is a temporary, but `value` is a reference, so the address taken is that of the
    // label and stays good after this statement.
    info.lblMap = &AddFact(parts.body, "Board", "icons/map", "room_board", 160).value;
    info.lblPlayerCount = &AddFact(parts.body, "Players", "icons/friends", "room_players", 84).value;
    info.lblUnlimited6 = &AddFact(parts.body, "Sixes", "icons/dice", "room_unlimited_sixes", 8).value;
    info.lblStakeNote = &theme::Paragraph(parts.body, "LblStakeNote",
                                          {.at = {0, -38},
                                           .width = 472,
                                           .height = 100,
                                           .fontSize = theme::kSmallText,
                                           .colour = theme::kSoftInk,
                                           .align = ui::Align::Centre});
    theme::Button(parts.body, "BtnPlay",
                  {.text = "room_play", .icon = "icons/play", .at = {0, -220}, .colour = theme::kOrange},
                  [&info] { info.BtnOKClicked(); });
    return info;
}

struct Mode {
    const char* name;
    const char* title;
    const char* hint;
    // Sprite names, two or four of them; their number decides the layout of the tile.
    std::vector<const char*> planes;
};

// Makes one large button out of a card: planes at the top, then the title and a hint. The action
// is taken by value and moved into the tap area, so the caller's lambda need not outlive the call.
void AddModeTile(GameObject& body, const Mode& mode, float x, theme::Action onClick) {
    constexpr Vec2 kTileSize{244, 300};
    constexpr float kPlaneSize = 76;
    GameObject& tile = theme::Card(body, mode.name, {.at = {x, 0}, .size = kTileSize});
    theme::Tappable(tile, kTileSize, std::move(onClick));
    // Two planes stand in a single row at y 58. With more, the first row moves up to 94 to make
    // room for a second at 22.
    const float topY = mode.planes.size() > 2 ? 94 : 58;
    for (std::size_t i = 0; i < mode.planes.size(); ++i) {
        // Even indexes go left and odd ones right, and from the third on they drop a row. Four
        // planes land at (-42, 94), (42, 94), (-42, 22) and (42, 22). A fifth would cover the
        // third, so four is the limit.
        const Vec2 at{i % 2 == 0 ? -42 : 42, i < 2 ? topY : topY - 72};
        theme::Sprite(tile, "Plane", {.sprite = mode.planes[i], .at = at, .size = {kPlaneSize, kPlaneSize}});
    }
    theme::Label(tile, "LblTitle", {.text = mode.title, .at = {0, -48}, .fontSize = 30, .width = 220});
    theme::Paragraph(tile, "LblHint",
                     {.text = mode.hint,
                      .at = {0, -72},
                      .width = 216,
                      .height = 66,
                      .fontSize = theme::kSmallText,
                      .colour = theme::kSoftInk,
                      .align = ui::Align::Centre});
}

DialogChooseMode& BuildModeChooser(GUIRooms& page) {
    const theme::DialogParts parts =
        theme::Dialog(*page.gameObject, "DialogChooseMode",
                      {.title = "friends_title", .size = {560, 448}, .hasCloseButton = true});
    auto& chooser = AddPopup<DialogChooseMode>(parts, page);
    // Tiles 244 wide at x -130 and 130 leave a gap of 16 between them.
    AddModeTile(parts.body, {"Btn2X", "mode_two", "mode_two_hint", {"plane_red", "plane_blue"}}, -130,
                [&chooser] { chooser.OnClick2XMode(); });
    AddModeTile(
        parts.body,
        {"Btn4X", "mode_four", "mode_four_hint", {"plane_red", "plane_yellow", "plane_green", "plane_blue"}},
        130, [&chooser] { chooser.OnClick4XMode(); });
    return chooser;
}

}  // namespace

GUIRooms& BuildRoomsPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(
        menu.screen, "GUIRooms",
        {.title = "rooms_title", .hasCoinBadge = true, .coinBadgeWidth = 236, .bottomHeight = 120});
    auto& page = AddPage<GUIRooms>(parts, menu);
    page.lblCoin = parts.coins;
    // Searches below the screen object, so the camera has to belong to that screen.
    page.mainCamera = menu.screen.GetInChildren<Camera>();

    page.uiScrollView = &theme::ScrollList(parts.body, "List", {.size = parts.bodySize});
    page.uiGrid = &page.uiScrollView->content->Add<ui::Grid>();
    // Sizes the cells so that five rows fit the body, with a cap of 156, which is a row and a gap
    // of 32. A body 700 high gives 700 / 5 - 2 = 138; one of 900 would give 178 and is held to
    // 156.
    page.uiGrid->cellSize = {kRowSize.x, std::min(parts.bodySize.y / kUsualRows - 2, kRowSize.y + 32)};
    page.RoomItemPrefab = BuildRow;

    // The two buttons run from -296 to -100 and from -84 to 296, so the pair is centred although
    // the widths differ.
    theme::Button(
        parts.bottom, "BtnShop",
        {.text = "shop", .icon = "icons/shop", .at = {-198, 0}, .size = {196, 88}, .colour = theme::kCream},
        [&page] { page.BtnShopClicked(); });
    theme::Button(parts.bottom, "BtnFriends",
                  {.text = "friends_title",
                   .icon = "icons/friends",
                   .at = {106, 0},
                   .size = {380, 88},
                   .colour = theme::kGreen},
                  [&page] {
                      // The chooser opens only if the page accepts the press.
                      if (page.AcceptPress()) page.ShowDialogChooseMode();
                  });

    page.Cover = &theme::Cover(parts.root, "Cover");
    // Both pop-ups hang on `page.gameObject`, so they can be made only after AddPage.
    page.dialogRoomInfo = &BuildRoomInfo(page);
    page.dialogChooseMode = &BuildModeChooser(page);
    return page;
}

}  // namespace hangars::scenes

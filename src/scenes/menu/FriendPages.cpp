/*
 * Builds the two pages for playing with friends: one shows the player's own ID and takes a
 * friend's, the other hosts or joins a room by code and then shows its four seats. Both are made
 * of headed panels and digit-only fields whose labels are stored in the page, which is how it gets
 * at the typed number. The lobby page keeps its two stages under separate roots, InitState and
 * ReadyState, and these must exist before BuildHostOrJoin and BuildRoom fill them.
 */
#include "game/menu/pages/GUIFriend.h"
#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/menu/widgets/LobbyPlayerInfo.h"
#include "scenes/menu/OnlinePages.h"

namespace hangars::scenes {
namespace {

constexpr float kInnerWidth = 520;
constexpr Vec2 kFieldSize{420, 80};
constexpr Vec2 kActionSize{420, 88};

// A panel that opens with a heading and a line or two of explanation.
GameObject& Section(GameObject& parent, const char* name, const std::string& key, float y, float height) {
    // One key gives two texts: the heading uses it as it is, the explanation adds "_hint". A new
    // section therefore needs both entries. y is the panel's centre, while the texts are placed
    // from its top edge, so a taller panel gains its room at the bottom.
    GameObject& panel = theme::Panel(parent, name, {.at = {0, y}, .size = {theme::kContentWidth, height}});
    theme::Label(
        panel, "Heading",
        {.text = key, .at = {0, height / 2 - 46}, .fontSize = theme::kHeadingText, .width = kInnerWidth});
    theme::Paragraph(panel, "Hint",
                     {.text = key + "_hint",
                      .at = {0, height / 2 - 76},
                      .width = kInnerWidth,
                      .height = 70,
                      .fontSize = 24,
                      .colour = theme::kSoftInk,
                      .align = ui::Align::Centre});
    return panel;
}

// Returns the field's label and not the field, so callers keep only the text. onSubmit is the same
// action as that of the button beneath the field, so submitting and tapping do the same thing.
ui::Label& NumberField(GameObject& parent, const char* name, const char* hint, int digits, float y,
                       theme::Action onSubmit) {
    return *theme::TextField(parent, name,
                             {.hint = hint,
                              .at = {0, y},
                              .size = kFieldSize,
                              .characterLimit = digits,
                              .takesDigitsOnly = true,
                              .align = ui::Align::Centre,
                              .fontSize = 32},
                             std::move(onSubmit))
                .label;
}

void BuildHostOrJoin(GUIFriend4XLobby& page) {
    GameObject& host = Section(*page.InitState, "Host", "lobby_host", 226, 290);
    theme::Button(host, "BtnHost",
                  {.text = "lobby_create",
                   .icon = "icons/plus",
                   .at = {0, -72},
                   .size = kActionSize,
                   .colour = theme::kOrange},
                  [&page] { ClickThen(page, [&page] { page.BtnHostClick(); }); });

    // The upper panel spans y 81 to 371 and this one -333 to 57, which leaves a gap of 24.
    // Changing either height means moving a centre to keep it.
    GameObject& guest = Section(*page.InitState, "Guest", "lobby_guest", -138, 390);
    // One lambda is copied into both the field and the button; it holds the page by reference, so
    // the page must outlive both.
    const auto join = [&page] { ClickThen(page, [&page] { page.BtnJoinClick(); }); };
    page.lblInputRoomCode =
        &NumberField(guest, "InputRoomCode", "lobby_enter_code", GUIFriend4XLobby::kCodeLength, -14, join);
    theme::Button(guest, "BtnJoin",
                  {.text = "lobby_join", .icon = "icons/key", .at = {0, -122}, .size = kActionSize}, join);
}

// index runs from 0 to 3 and picks both the place and the plane. kPlanes is a plain array with no
// range check, so kSeats must not grow past its four entries.
LobbyPlayerInfo& BuildSeat(GUIFriend4XLobby& page, int index) {
    constexpr Vec2 kSeatSize{286, 204};
    constexpr const char* kPlanes[] = {"plane_red", "plane_yellow", "plane_blue", "plane_green"};
    // Even seats go left and odd ones right, two to a row: seat 2 is at (-153, -230), seat 3 at
    // (153, -230). With seats of 286 by 204 the gaps are 20 both ways.
    const Vec2 at{index % 2 == 0 ? -153 : 153, index < 2 ? -6 : -230};

    GameObject& root = page.ReadyState->CreateChild("Seat" + std::to_string(index + 1), at);
    theme::Shape(root, "Empty", {{0, 0}, kSeatSize, theme::kInk.WithAlpha(0.14F), 28});
    theme::Sprite(root, "Icon", {.sprite = "icons/empty_seat", .at = {0, 24}, .size = {84, 84}});
    theme::Label(root, "LblWaiting", {.text = "lobby_waiting", .at = {0, -60}, .fontSize = 24});

    auto& seat = root.Add<LobbyPlayerInfo>();
    seat.lobby = &page;
    // Has the full size of the empty seat and covers it, so switching this one object changes the
    // seat between waiting and taken. The plane and the name are its children and follow it.
    seat.ActiveGroup = &theme::Panel(root, "Taken", {.size = kSeatSize});
    seat.Profile = &theme::Sprite(*seat.ActiveGroup, "Profile",
                                  {.sprite = kPlanes[index], .at = {0, 26}, .size = {116, 116}});
    seat.lblName =
        &theme::Label(*seat.ActiveGroup, "LblName", {.at = {0, -60}, .fontSize = 28, .width = 250});
    return seat;
}

void BuildRoom(GUIFriend4XLobby& page) {
    GameObject& panel =
        theme::Panel(*page.ReadyState, "Code", {.at = {0, 246}, .size = {theme::kContentWidth, 250}});
    // Has no text yet; the page sets the code through this pointer.
    page.lblRoomCode = &theme::Label(panel, "LblRoomCode", {.at = {0, 44}, .fontSize = 46});
    theme::Paragraph(panel, "Hint",
                     {.text = "lobby_share_code",
                      .at = {0, -32},
                      .width = kInnerWidth,
                      .height = 70,
                      .fontSize = 24,
                      .colour = theme::kSoftInk,
                      .align = ui::Align::Centre});
    // Pushed in index order, so a seat's position in the list matches its place on the screen.
    for (int index = 0; index < GUIFriend4XLobby::kSeats; ++index)
        page.lobbyPlayerInfoList.push_back(&BuildSeat(page, index));
}

// It leaves the header free, so that the back button works meanwhile.
GameObject& BuildLobbyOverlay(const theme::PageParts& parts) {
    // Its parent is the page's body, not the screen.
    GameObject& overlay = theme::Dim(parts.body, "LoadingUI");
    WaitingPanel(overlay, "Waiting", "loading");
    return overlay;
}

}  // namespace

GUIFriend& BuildFriendPage(MenuScene& menu) {
    const theme::PageParts parts =
        theme::Page(menu.screen, "GUIFriend", {.title = "mode_two", .bottomHeight = 120});
    auto& page = AddPage<GUIFriend>(parts, menu);

    GameObject& mine = Section(parts.body, "Mine", "fd_my_id", 216, 270);
    GameObject& plate = *theme::Shape(mine, "Plate", {{0, -64}, kFieldSize, theme::kSand, 20}).gameObject;
    page.lblMyID =
        &theme::Label(plate, "LblMyID", {.fontSize = 46, .colour = theme::kBlue, .width = kFieldSize.x});

    GameObject& theirs = Section(parts.body, "Theirs", "fd_invite", -138, 390);
    // Shared by the field and the button, as in the lobby, but it calls the page directly without
    // ClickThen.
    const auto search = [&page] { page.BtnSearchClicked(); };
    page.lblSearchKey =
        &NumberField(theirs, "InputFriendID", "fd_enter_id", GUIFriend::kIdLength, -14, search);
    theme::Button(theirs, "BtnSearch",
                  {.text = "fd_send",
                   .icon = "icons/send",
                   .at = {0, -122},
                   .size = kActionSize,
                   .colour = theme::kOrange},
                  search);

    // Sits in the bottom strip, whose height of 120 leaves 20 above and below a button of 80 if
    // centred.
    theme::Button(parts.bottom, "Btn4X",
                  {.text = "mode_four", .icon = "icons/friends", .size = {340, 80}, .colour = theme::kCream},
                  [&page] { page.OnClick4XMode(); });
    return page;
}

GUIFriend4XLobby& BuildLobbyPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(menu.screen, "GUIFriend4XLobby", {.title = "mode_four"});
    auto& page = AddPage<GUIFriend4XLobby>(parts, menu);
    // Both roots share the body's area and both are left active here, so the page has to choose
    // which one is shown.
    page.InitState = &parts.body.CreateChild("InitState");
    page.ReadyState = &parts.body.CreateChild("ReadyState");
    page.LoadingUI = &BuildLobbyOverlay(parts);
    BuildHostOrJoin(page);
    BuildRoom(page);
    return page;
}

}  // namespace hangars::scenes

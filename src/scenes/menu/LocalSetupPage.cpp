/*
 * Builds the page on which a local game is set up, with panels for the seats or the player's
 * colour, the difficulty and the board, and buttons for more options and for the start.
 * BuildLocalSetup creates the page and its dialogs first, then passes one Layout to all the panel
 * builders so that their heights and positions agree. The builders store their toggles, buttons
 * and panels in GUIOptions, which handles most presses; those on the board go to BoardChooser. The
 * seat table drives both the seat rows and the colour picker.
 */
#include "engine/Screen.h"
#include "game/menu/pages/GUIOptions.h"
#include "game/menu/widgets/BoardChooser.h"
#include "rules/board/Board.h"
#include "scenes/menu/LocalSetupDialogs.h"
#include "scenes/menu/MenuScene.h"

namespace hangars::scenes {
namespace {

constexpr float kChipHeight = 68;
constexpr float kPadding = 14;

// Describes one colour for both forms of the page: the toggles belong to its seat row, the plane
// button and its handler to the colour picker.
struct SeatRow {
    const char* name;
    const char* plane;
    Colour colour;
    // In the order of kChips in AddSeatRow, which pairs the two by index; a different order would
    // tie a toggle to the wrong chip.
    std::array<ui::Toggle * GUIOptions::*, 3> toggles;
    Required<ui::Button> GUIOptions::*planeButton;
    void (GUIOptions::*onPlaneClick)();
};

using O = GUIOptions;
// The order is that of the seat rows from the top down and of the planes in the colour picker from
// left to right.
constexpr SeatRow kSeatRows[] = {
    {"Red",
     "plane_red",
     theme::kRed,
     {&O::radRedH, &O::radRedA, &O::radRedN},
     &O::btnPlaneRed,
     &O::BtnPlaneRedClicked},
    {"Yellow",
     "plane_yellow",
     theme::kYellow,
     {&O::radYellowH, &O::radYellowA, &O::radYellowN},
     &O::btnPlaneYellow,
     &O::BtnPlaneYellowClicked},
    {"Blue",
     "plane_blue",
     theme::kBlue,
     {&O::radBlueH, &O::radBlueA, &O::radBlueN},
     &O::btnPlaneBlue,
     &O::BtnPlaneBlueClicked},
    {"Green",
     "plane_green",
     theme::kGreen,
     {&O::radGreenH, &O::radGreenA, &O::radGreenN},
     &O::btnPlaneGreen,
     &O::BtnPlaneGreenClicked},
};

// The three panels from the top down. A taller screen gives each of them more air.
struct Layout {
    // Runs from 0 on the design screen to 1 on one at least 400 higher. It must stay the first
    // member, because members are initialised in the order of declaration and the later ones use
    // it; seatPitch must likewise precede seats.
    float air = std::min((theme::ScreenSize().y - Screen::kDesignHeight) / 400, 1.F);
    float gap = 12 + 16 * air;
    float seatPitch = 74 + 22 * air;
    float seats = 4 * seatPitch + 22;
    float difficulty = 126 + 30 * air;
    float board = 248 + 40 * air;

    // Half of the three panels and two gaps, so the stack is centred on the body: 692 / 2 + 12 =
    // 358 on the design screen, 850 / 2 + 28 = 453 with full air.
    float Top() const { return (seats + difficulty + board) / 2 + gap; }
};

void AddSeatRow(GUIOptions& page, const SeatRow& seat, float y) {
    struct Chip {
        const char* name;
        const char* text;
        const char* icon;
        float x;
        float width;
    };
    // Positions and widths belong together: the chips span -202 to -42, -36 to 152 and 158 to 280,
    // with gaps of 6.
    constexpr Chip kChips[] = {{"Person", "seat_person", "icons/person", -122, 160},
                               {"Computer", "seat_computer", "icons/robot", 58, 188},
                               {"Nobody", "seat_nobody", "", 219, 122}};

    // The row hangs from the seats panel, so panMultiplayer must be set before this is called.
    GameObject& row = page.panMultiplayer->CreateChild(seat.name, {0, y});
    theme::Sprite(row, "Plane", {.sprite = seat.plane, .at = {-246, 0}, .size = {72, 72}});
    // One group for each row, so that a choice for one seat leaves the other seats alone.
    auto& group = row.Add<ui::RadioGroup>();
    for (std::size_t i = 0; i < seat.toggles.size(); ++i) {
        const Chip& chip = kChips[i];
        // Writes the new toggle into the GUIOptions field that the table names. The icon's first
        // character decides the colour, so a chip without an icon needs an empty string and not a
        // null pointer.
        page.*seat.toggles[i] = &theme::Choice(row, chip.name,
                                               {.text = chip.text,
                                                .icon = chip.icon,
                                                .at = {chip.x, 0},
                                                .size = {chip.width, kChipHeight},
                                                .colour = *chip.icon ? seat.colour : theme::kSoftInk,
                                                .fontSize = theme::kSmallText,
                                                .group = &group},
                                               PlayClick);
    }
}

void BuildSeats(GUIOptions& page, GameObject& body, const Layout& layout) {
    page.panMultiplayer = &theme::Panel(
        body, "Seats",
        {.at = {0, layout.Top() - layout.seats / 2}, .size = {theme::kContentWidth, layout.seats}});
    // Centres four rows: at a pitch of 74 they stand at 111, 37, -37 and -111. The 22 added in
    // Layout leaves 11 beyond the rows at either end.
    float y = 1.5F * layout.seatPitch;
    for (const SeatRow& seat : kSeatRows) {
        AddSeatRow(page, seat, y);
        y -= layout.seatPitch;
    }
}

void BuildColourPicker(GUIOptions& page, GameObject& body, const Layout& layout) {
    constexpr float kHeight = 200;
    constexpr Vec2 kPlaneSize{96, 96};
    constexpr float kPitch = 136;
    // Starts at the same top edge as the seats panel and so overlaps it; the two cannot be shown
    // together. Both are kept in the page for switching.
    page.panSinglePlayer = &theme::Panel(
        body, "MyColour", {.at = {0, layout.Top() - kHeight / 2}, .size = {theme::kContentWidth, kHeight}});
    theme::Label(*page.panSinglePlayer, "Heading", {.text = "setup_my_colour", .at = {0, 66}});
    // The planes stand at -204, -68, 68 and 204, with 40 between them.
    float x = -1.5F * kPitch;
    for (const SeatRow& seat : kSeatRows) {
        GameObject& plane = *theme::Sprite(*page.panSinglePlayer, std::string("BtnPlane") + seat.name,
                                           {.sprite = seat.plane, .at = {x, -22}, .size = kPlaneSize})
                                 .gameObject;
        // The handler is copied out of the table, and the button is kept in the page's field for
        // this colour.
        page.*seat.planeButton =
            &theme::Tappable(plane, kPlaneSize, [&page, onClick = seat.onPlaneClick] { (page.*onClick)(); });
        x += kPitch;
    }
}

void BuildDifficulty(GUIOptions& page, GameObject& body, const Layout& layout) {
    constexpr float kPitch = 142;
    // Measured from the seats panel even when the lower colour picker takes its place, so this
    // panel does not move between the two forms. On the design screen: 358 - 318 - 12 - 63 = -35.
    const float y = layout.Top() - layout.seats - layout.gap - layout.difficulty / 2;
    GameObject& panel =
        theme::Panel(body, "Difficulty", {.at = {0, y}, .size = {theme::kContentWidth, layout.difficulty}});
    page.panDifficulty = &panel;
    theme::Label(panel, "Heading",
                 {.text = "setup_difficulty",
                  .at = {0, 39 + 4 * layout.air},
                  .fontSize = theme::kSmallText,
                  .colour = theme::kSoftInk});

    auto& group = panel.Add<ui::RadioGroup>();
    // One pitch to the left of the first chip, because level moves on before it places one: -355
    // becomes -213, then -71, 71 and 213.
    float x = -2.5F * kPitch;
    // Each call advances x, so the calls below must be made in the order from left to right.
    const auto level = [&](const char* name, const char* text) {
        x += kPitch;
        return &theme::Choice(panel, name,
                              {.text = text,
                               .at = {x, -14 - 4 * layout.air},
                               .size = {kPitch - 8, kChipHeight},
                               .group = &group},
                              PlayClick);
    };
    page.radDiffculty1 = level("Easy", "difficulty_easy");
    page.radDiffculty2 = level("Normal", "difficulty_normal");
    page.radDiffculty3 = level("Hard", "difficulty_hard");
    page.radDiffculty4 = level("Cheat", "difficulty_cheat");
}

// The origin of each of these two rows is its left end.
void BuildStacking(GUIOptions& page, GameObject& row, float width) {
    // Measured from the right end: "Off" fills the last 84 of the width, "On" ends 6 before it,
    // and the label stops 6 short of "On".
    constexpr Vec2 kChipSize{84, kChipHeight};
    theme::Label(row, "Label",
                 {.text = "setup_stacking",
                  .at = {6, 0},
                  .fontSize = 24,
                  .align = ui::Align::Left,
                  .width = width - 186});
    auto& group = row.Add<ui::RadioGroup>();
    page.radCanStack1 = &theme::Choice(row, "On",
                                       {.text = "setup_on",
                                        .at = {width - 132, 0},
                                        .size = kChipSize,
                                        .colour = theme::kGreen,
                                        .group = &group},
                                       PlayClick);
    page.radCanStack2 = &theme::Choice(row, "Off",
                                       {.text = "setup_off",
                                        .at = {width - 42, 0},
                                        .size = kChipSize,
                                        .colour = theme::kSoftInk,
                                        .group = &group},
                                       PlayClick);
}

void BuildDangerZoneOption(GUIOptions& page, GameObject& row, float width) {
    constexpr float kHelpWidth = 52;
    page.dangerZoneGO = &row;
    theme::HelpButton(row, "BtnDangerZoneHelp", {26, 0}, [&page] { page.BtnDangerZoneClicked(); });
    // The switch takes what the help button leaves: it starts at 58, which is the button's 52 and
    // a gap of 6, and ends at the full width.
    page.radEnableDangerZone = &theme::Switch(
        row, "Switch",
        {.text = "danger_zone", .at = {(width + kHelpWidth + 6) / 2, 0}, .width = width - kHelpWidth - 6},
        PlayClick);
    page.radEnableDangerZone->caption->fontSize = 24;
    // Keeps the pictures of the boards in step with the switch. The chooser is looked up in the
    // page at each change, so page.boardChooser must be set by then.
    page.radEnableDangerZone->onChange = [&page] {
        page.boardChooser->ShowDangerZone(page.radEnableDangerZone->IsOn());
    };
}

void BuildBoardPanel(GUIOptions& page, GameObject& body, const Layout& layout) {
    constexpr float kPicture = 220;
    // The left edge of the column beside the picture: padding, picture and padding again from the
    // panel's edge. What remains for kWidth is the content width less 262.
    constexpr float kLeft = -theme::kContentWidth / 2 + 2 * kPadding + kPicture;
    constexpr float kWidth = theme::kContentWidth / 2 - kPadding - kLeft;
    const float pitch = 76 + 10 * layout.air;

    // Needs the gallery, so BuildLocalSetupDialogs must have run; the picture and the caption made
    // here are handed to the chooser, which can then show the chosen board in them.
    BoardChooser& chooser = *page.boardChooser;
    GameObject& panel = theme::Panel(
        body, "Board",
        {.at = {0, layout.board / 2 - layout.Top()}, .size = {theme::kContentWidth, layout.board}});
    GameObject& frame = panel.CreateChild("BtnBoardPicture", {kLeft - kPadding - kPicture / 2, 0});
    theme::Tappable(frame, {kPicture, kPicture}, [&chooser] { chooser.Open(); });
    chooser.imgChosen = &theme::Sprite(frame, "Picture", {.size = {kPicture, kPicture}});
    // Starts with the name of the classic board; the button's caption is kept so that the chooser
    // can replace it.
    chooser.lblChosen = theme::Button(panel, "BtnBoard",
                                      {.text = BoardChooser::NameKey(rules::kClassicBoard),
                                       .icon = "icons/map",
                                       .at = {kLeft + kWidth / 2, pitch},
                                       .size = {kWidth, 72},
                                       .fontSize = 26},
                                      [&chooser] { chooser.Open(); })
                            .caption;

    BuildStacking(page, panel.CreateChild("Stacking", {kLeft, 0}), kWidth);
    BuildDangerZoneOption(page, panel.CreateChild("DangerZone", {kLeft, -pitch}), kWidth);
    // Lies in nearly the same place as the danger zone row, at -74 against -76 on the design
    // screen, so the two cannot be shown together. The chooser holds this object and the page
    // holds the row.
    chooser.stackingHint = theme::Label(panel, "StackingHint",
                                        {.text = "setup_stacking_hint",
                                         .at = {kLeft + 6, -pitch + 2},
                                         .fontSize = theme::kSmallText,
                                         .colour = theme::kSoftInk,
                                         .align = ui::Align::Left,
                                         .width = kWidth - 6,
                                         .lines = 2,
                                         .weight = FontWeight::Regular})
                               .gameObject;
}

}  // namespace

void BuildLocalSetup(MenuScene& menu) {
    const theme::PageParts parts =
        theme::Page(menu.screen, "GUIOptions", {.title = "menu_local", .bottomHeight = 120});
    // Switched off before the component is added, so the page is put together while hidden.
    parts.root.SetActive(false);
    auto& page = parts.root.Add<GUIOptions>();
    menu.mainMenu.guiOptions = &page;
    page.guiMainMenu = &menu.mainMenu;
    page.guiGate = &menu.gate;
    page.dialogMessage = &menu.dialogMessage;
    page.itemsTop = &parts.top;
    page.itemsBottom = &parts.bottom;
    parts.back.onClick = [&page] { page.BtnBackClicked(); };
    // Must come before BuildBoardPanel, which dereferences page.boardChooser.
    BuildLocalSetupDialogs(menu, page);

    // Reads the screen size once, here; the panels do not move if the size changes later.
    const Layout layout;
    BuildSeats(page, parts.body, layout);
    BuildColourPicker(page, parts.body, layout);
    BuildDifficulty(page, parts.body, layout);
    BuildBoardPanel(page, parts.body, layout);

    // The two buttons share the width from -296 to 296: this one ends at -68 and the start button
    // begins at -52.
    theme::Button(parts.bottom, "BtnMore",
                  {.text = "setup_more",
                   .icon = "icons/dice",
                   .at = {-182, 0},
                   .size = {228, 88},
                   .colour = theme::kCream},
                  [&page] { page.BtnMoreClicked(); });
    theme::Button(parts.bottom, "BtnStart",
                  {.text = "setup_start",
                   .icon = "icons/play",
                   .at = {122, 0},
                   .size = {348, 88},
                   .colour = theme::kOrange,
                   .fontSize = 36},
                  [&page] { page.BtnStartClicked(); });
}

}  // namespace hangars::scenes

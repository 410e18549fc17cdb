/*
 * Builds the treasure box widget of the menu and the dialog that belongs to it. BuildTreasureBox
 * creates the controller, has BuildDialog make the dialog, and links the two in both directions
 * before it adds the button, its tags and the help icon. Taps on the box go to the controller, and
 * taps on help go to the main menu.
 */
#include "game/menu/DialogTreasureBox.h"
#include "game/menu/GUIMainMenu.h"
#include "game/online/TreasureBoxController.h"
#include "scenes/menu/CoinParts.h"
#include "scenes/menu/MenuScene.h"

namespace hangars::scenes {
namespace {

// A text on a pill, both on one object so that they come and go together.
ui::Label& Tag(GameObject& parent, const char* name, Colour colour) {
    // The text is 16 narrower than the pill, which keeps 8 free at each end: 116 of 132. It is
    // held to one line, since the pill has a fixed height.
    constexpr Vec2 kSize{132, 36};
    GameObject& pill =
        *theme::Shape(parent, name, {.at = {0, -58}, .size = kSize, .colour = colour}).gameObject;
    auto& label = pill.Add<ui::Label>();
    label.fontSize = theme::kSmallText;
    label.size.x = kSize.x - 16;
    label.maxLines = 1;
    label.colour = theme::kWhite;
    return label;
}

DialogTreasureBox& BuildDialog(MenuScene& menu) {
    const theme::DialogParts parts =
        theme::Dialog(menu.screen, "DialogTreasureBox",
                      {.title = "treasure_box", .size = {560, 660}, .hasCloseButton = true});
    auto& dialog = parts.root.Add<DialogTreasureBox>();
    SetUpPopup(dialog, parts, menu);

    theme::Shape(parts.body, "Disc", {.at = {0, 158}, .size = {208, 208}, .colour = theme::kSkyBottom});
    theme::Sprite(parts.body, "Picture", {.sprite = "treasure_closed", .at = {0, 164}, .size = {176, 176}});
    // BuildTreasureBox copies this pointer into the controller, so it has to be set before the
    // dialog is returned.
    dialog.lblTimer =
        &theme::Label(parts.body, "LblTimer", {.at = {0, 14}, .fontSize = 48, .colour = theme::kOrange});
    theme::Paragraph(
        parts.body, "LblHelp",
        {.text = "tb_help", .at = {0, -32}, .width = 490, .height = 124, .align = ui::Align::Centre});
    theme::Button(parts.body, "BtnOk", {.text = "ok", .at = {0, -216}, .colour = theme::kOrange},
                  [&dialog] { dialog.BtnOKClicked(); });
    return dialog;
}

}  // namespace

TreasureBoxController& BuildTreasureBox(MenuScene& menu, GameObject& place) {
    GameObject& widget = place.CreateChild("TreasureBox");
    auto& box = widget.Add<TreasureBoxController>();
    box.mainMenuSFSHandler = &menu.handler;
    box.guiMainMenu = &menu.mainMenu;
    box.dialogMessage = &menu.dialogMessage;
    box.dialogTreasureBox = &BuildDialog(menu);
    box.dialogTreasureBox->treasureBoxController = &box;
    box.lblTimer = box.dialogTreasureBox->lblTimer;

    GameObject& button = widget.CreateChild("BtnTreasureBox");
    // The click captures the controller by reference, and the controller sits on the parent
    // widget, not on this button.
    theme::Tappable(button, {124, 140}, [&box] { box.TreasureBoxClicked(); });
    box.imgFullGlow = theme::Sprite(button, "Glow", {.sprite = "glow", .size = {170, 170}}).gameObject;
    box.imgTreasureBox = &theme::Sprite(button, "Picture", {.sprite = box.tbClose, .size = {104, 104}});
    // Tag puts this pill and the two below at the same spot, 58 under the centre. The controller
    // has a separate pointer to each, so each can be shown or hidden alone.
    box.lblTreasureBoxTimer = &Tag(button, "LblTreasureBoxTimer", theme::kInk.WithAlpha(0.55F));
    ui::Label& action = Tag(button, "BtnAction", theme::kOrange);
    action.SetKey("tb_open");
    box.btnAction = action.gameObject;
    box.lblMessage = &Tag(button, "LblMessage", theme::kGreen);  // Covers "open" while the box is expired.

    // A child of the widget, not of the box button, with a click of its own. Its 36 wide square
    // around (52, 44) overlaps the button's area of 124 by 140.
    box.btnHelp =
        theme::IconButton(widget, "BtnTreasureHelp",
                          {.icon = "icons/help", .at = {52, 44}, .size = 36, .colour = theme::kCream},
                          [&page = menu.mainMenu] { page.OnClickTreasureboxUI(); })
            .gameObject;
    return box;
}

}  // namespace hangars::scenes

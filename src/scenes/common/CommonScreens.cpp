/*
 * Builds the message boxes, the loading dialog and the gate as trees of game objects. A builder
 * creates the parts from the theme, adds the component that runs the screen, points its fields at
 * those parts and returns it. Depths set which screen lies over which. The loading dialog and the
 * gate are switched off when they are made, so they stay hidden until something activates them.
 */
#include "scenes/common/CommonScreens.h"

#include "engine/Collider2D.h"
#include "game/screens/DialogLoading.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

// The gate stays up behind messages such as "no match found" and "connection lost".
constexpr int kMessageDepth = theme::kGateDepth + 10;

constexpr Vec2 kMessageSize{540, 436};
constexpr Vec2 kMessageButtonSize{204, 80};
constexpr float kMessageGap = 14;  // Above and below the buttons.
constexpr Vec2 kSpinnerPanelSize{220, 220};

// A message stands above the scene's dimmed background, so it swallows the taps beside it by itself.
ui::Box& Backdrop(GameObject& dialog) {
    const Vec2 size = theme::ScreenSize() * 1.2F;  // Still covers the screen while the dialog grows.
    GameObject& backdrop = dialog.CreateChild("Backdrop");
    // Behind the dialog's own parts, so that it takes the taps that miss them and not those meant
    // for the buttons.
    backdrop.depth = -1;
    backdrop.Add<Collider2D>(size);
    auto& shade = backdrop.Add<ui::Box>();
    shade.size = size;
    return shade;
}

// The common part of both message boxes, which differ in depth and in how dark the backdrop is.
DialogMessage2& MessageBox(GameObject& parent, std::string name, int depth, float shade) {
    const theme::DialogParts dialog = theme::Dialog(parent, std::move(name), {.size = kMessageSize});
    dialog.root.depth = depth;
    Backdrop(dialog.root).colour = theme::kInk.WithAlpha(shade);
    auto& box = dialog.root.Add<DialogMessage2>();
    box.lblTitle = &dialog.title;
    box.imgUntitled =
        theme::Sprite(*dialog.title.gameObject, "ImgUntitled", {.sprite = "icons/info", .size = {56, 56}})
            .gameObject;

    // Positions count from the middle of the body, with y upwards. In a body 300 high the buttons
    // are centred at -96 and span -136 to -56, which leaves 14 below them. The text is then 192
    // high around 54, from -42 to 150, which leaves 14 above the buttons.
    const float buttonsY = (kMessageButtonSize.y - dialog.bodySize.y) / 2 + kMessageGap;
    const float textHeight = dialog.bodySize.y - kMessageButtonSize.y - 2 * kMessageGap;
    box.lblMessage = &theme::Label(dialog.body, "LblMessage",
                                   {.at = {0, (dialog.bodySize.y - textHeight) / 2},
                                    .fontSize = 28,
                                    .width = dialog.bodySize.x,
                                    .lines = 0});
    // Set after the label is made, as the options above give only its width. It fixes the area
    // that the message may fill.
    box.lblMessage->size.y = textHeight;

    // The handlers hold a reference to `box`, a component of the same dialog, so the buttons must
    // not outlive it. This button starts in the middle and the second one kButtonPairOffset to the
    // left.
    ui::Button& first = theme::Button(
        dialog.body, "Button1", {.at = {0, buttonsY}, .size = kMessageButtonSize, .colour = theme::kOrange},
        [&box] { box.Btn1Clicked(); });
    ui::Button& second =
        theme::Button(dialog.body, "Button2",
                      {.at = {-DialogMessage2::kButtonPairOffset, buttonsY}, .size = kMessageButtonSize},
                      [&box] { box.Btn2Clicked(); });
    box.button1 = first.gameObject;
    box.button2 = second.gameObject;
    box.lblButton1 = first.caption;
    box.lblButton2 = second.caption;
    return box;
}

}  // namespace

// The dimmed layer that BuildMessageBox and BuildLoadingDialog can take as their background.
GameObject& BuildDialogBackground(GameObject& parent) { return theme::Dim(parent, "DialogBackground"); }

DialogMessage2& BuildMessageBox(GameObject& parent, GameObject& background, std::string name) {
    DialogMessage2& box = MessageBox(parent, std::move(name), kMessageDepth, /*shade=*/0.2F);
    box.imgBackground = &background;
    return box;
}

// Sets no imgBackground and has a darker backdrop of its own instead.
DialogMessage2& BuildTopMessageBox(GameObject& parent) {
    return MessageBox(parent, "DialogTopMessage", theme::kTopDialogDepth, /*shade=*/0.5F);
}

DialogLoading& BuildLoadingDialog(GameObject& parent, GameObject& background) {
    GameObject& root = parent.CreateChild("DialogLoading");
    root.SetActive(false);
    root.depth = theme::kDialogDepth;
    root.Add<DrawGroup>();
    theme::Panel(root, "Panel", {.size = kSpinnerPanelSize});
    // The spinner below covers y from -34 to 78, so the text at -66 stands under it, with 16 units
    // free on either side.
    theme::Label(root, "LblLoading", {.text = "loading", .at = {0, -66}, .width = kSpinnerPanelSize.x - 32});

    auto& dialog = root.Add<DialogLoading>();
    dialog.imgBackground = &background;
    dialog.imgLoading =
        &theme::Sprite(root, "ImgLoading", {.sprite = "loading_0", .at = {0, 22}, .size = {112, 112}});
    return dialog;
}

GUIGate& BuildGate(GameObject& parent) {
    GameObject& root = parent.CreateChild("GUIGate");
    root.SetActive(false);
    root.depth = theme::kGateDepth;
    // Covers the whole screen, so taps do not reach what lies behind the gate.
    root.Add<Collider2D>(theme::ScreenSize());
    root.Add<DrawGroup>().clip =
        Rect::Around({0, 0}, theme::ScreenSize());  // Its clouds drift past its edges.
    theme::Sky(root);
    theme::Sprite(root, "Hero", {.sprite = "hero", .at = {0, 150}, .size = {560, 350}});

    auto& gate = root.Add<GUIGate>();
    GameObject& status = theme::Panel(root, "Status", {.at = {0, -130}, .size = {500, 140}});
    gate.lblStatus =
        &theme::Label(status, "LblStatus", {.at = {0, 20}, .fontSize = theme::kHeadingText, .width = 450});
    // Left alignment fixes where the text begins, so a change in its length does not shift its
    // first character.
    gate.lblDoc =
        &theme::Label(status, "LblDots",
                      {.at = {-30, -4}, .fontSize = 84, .colour = theme::kOrange, .align = ui::Align::Left});

    gate.btnBack =
        theme::Button(root, "BtnBack", {.text = "back", .icon = "icons/back", .at = {0, -300}}, [&gate] {
            gate.BtnBackClicked();
        }).gameObject;
    // Switched off apart from the gate itself, so it has to be activated separately when going
    // back is possible.
    gate.btnBack->SetActive(false);
    return gate;
}

}  // namespace hangars::scenes

/*
 * Builds the messages that an online match can raise and stores them in the match's online driver:
 * a yes-or-no prompt at the bottom, two dialogs for connection trouble and a loading circle. It
 * also registers the bowing pilot as a template and adds the chat button. The driver must already
 * be set on the controller, since it is dereferenced at once and copied into the dialogs. The HUD
 * must be built before this, because the chat button hangs on its online root and the prompt
 * copies its chat dialog.
 */
#include <fmt/core.h>

#include "engine/draw/Pictures.h"
#include "game/match/LoadingCircle.h"
#include "game/match/dialogs/DialogBottomMessage.h"
#include "game/match/dialogs/DialogNetworkDelay.h"
#include "game/match/dialogs/DialogWrongMessage.h"
#include "game/match/effects/DrawRequestEffect.h"
#include "game/online/GameBoardSFSController.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr int kSpinnerDepth = 40;
// Higher than the spinner on the same screen, so the prompt is not covered by it.
constexpr int kPromptDepth = 90;
constexpr Vec2 kPromptSize{628, 92};  // It leaves the die and the lower panels free.

DialogBottomMessage& BuildBottomPrompt(MatchScene& match) {
    GameObject& edge = theme::BottomEdge(match.dialogScreen, "PromptEdge");
    edge.depth = kPromptDepth;
    // The edge object holds the anchor to the screen's bottom, so the prompt's own y is measured
    // from there whatever the height of the screen.
    GameObject& root = edge.CreateChild("DialogBottomMessage", {0, DialogBottomMessage::kParkedY});
    root.SetActive(false);
    auto& prompt = root.Add<DialogBottomMessage>();
    prompt.dialogChat = match.hud.dialogChat;
    prompt.gameBoardController = &match.controller;
    prompt.gameBoardSFSController = match.controller.gameBoardSFSController;

    // Half the height plus 4 puts the panel's lower edge 4 units above the root's origin.
    GameObject& panel = theme::Panel(root, "Panel", {.at = {0, kPromptSize.y / 2 + 4}, .size = kPromptSize});
    // The text starts 24 units inside the panel's left edge at -314 and ends at 40, 12 units
    // before the first button. A longer line has to wrap into the second one.
    prompt.lblMessage =
        &theme::Label(panel, "LblMessage",
                      {.at = {-290, 0}, .fontSize = 24, .align = ui::Align::Left, .width = 330, .lines = 2});
    // At this width the buttons span 52 to 172 and 180 to 300, which leaves 8 units between them
    // and 14 to the panel's right edge at 314.
    constexpr Vec2 kButtonSize{120, 72};
    // The taps hold a reference to the prompt, which is safe to keep as short-lived as its root,
    // because the buttons are children of that root.
    prompt.btnYes =
        theme::Button(panel, "BtnYes",
                      {.text = "yes", .at = {112, 0}, .size = kButtonSize, .colour = theme::kOrange},
                      [&prompt] { prompt.BtnYesClicked(); })
            .gameObject;
    // Here the caption is kept and not the button's object, so the prompt can reach the text.
    prompt.lblBtnNo =
        theme::Button(panel, "BtnNo", {.text = "no", .at = {240, 0}, .size = kButtonSize}, [&prompt] {
            prompt.BtnNoClicked();
        }).caption;
    return prompt;
}

// A picture above a line or two of explanation, which leaves the rest of the height free.
template <class Dialog>
Dialog& BuildTrouble(MatchScene& match, const theme::DialogParts& parts, const char* icon, const char* text) {
    auto& dialog = parts.root.Add<Dialog>();
    dialog.imgBackground = &match.dialogBackground;
    // Positions count down from the body's upper edge, so dialogs of different heights share this
    // layout. The icon's top is 4 units below that edge, as 44 - 80 / 2 = 4.
    const float top = parts.bodySize.y / 2;
    theme::Sprite(parts.body, "Icon",
                  {.sprite = icon, .at = {0, top - 44}, .size = {80, 80}, .colour = theme::kBlue});
    theme::Label(parts.body, "LblMessage",
                 {.text = text, .at = {0, top - 132}, .width = parts.bodySize.x, .lines = 2});
    return dialog;
}

// Taller than the other trouble dialog, 440 against 320, to hold the dots and the button under the
// shared icon and text.
DialogNetworkDelay& BuildNetworkDelay(MatchScene& match) {
    const theme::DialogParts parts =
        theme::Dialog(match.dialogScreen, "DialogNetworkDelay", {.title = "delay_title", .size = {520, 440}});
    auto& dialog = BuildTrouble<DialogNetworkDelay>(match, parts, "icons/wifi_off", "delay_message");
    dialog.gameBoardSFSController = match.controller.gameBoardSFSController;
    // Left-aligned from a fixed point, so that the first dot stays in place when the text grows.
    dialog.lblDots = &theme::Label(
        parts.body, "LblDots", {.at = {-14, -26}, .fontSize = theme::kTitleText, .align = ui::Align::Left});
    dialog.btnEnd =
        theme::Button(
            parts.body, "BtnEnd",
            {.text = "delay_reconnect", .at = {0, -104}, .size = {320, 80}, .colour = theme::kOrange},
            [&dialog] { dialog.BtnEndClicked(); })
            .gameObject;
    return dialog;
}

DialogWrongMessage& BuildWrongMessage(MatchScene& match) {
    const theme::DialogParts parts = theme::Dialog(match.dialogScreen, "DialogWrongMessage",
                                                   {.title = "resync_title", .size = {520, 320}});
    return BuildTrouble<DialogWrongMessage>(match, parts, "icons/refresh", "resync_message");
}

LoadingCircle& BuildLoadingCircle(MatchScene& match) {
    GameObject& root = match.dialogScreen.CreateChild("LoadingCircle", {0, kOnlineBoardY});
    // Centred on the online board, where it lies above the board's own screen.
    root.depth = kSpinnerDepth;
    root.SetActive(false);
    auto& circle = root.Add<LoadingCircle>();
    circle.imgBG = &theme::Panel(root, "ImgBG", {.size = {92, 92}});
    // The panel is switched separately from the root, so activating the root alone shows the
    // spinner without a panel behind it.
    circle.imgBG->SetActive(false);
    circle.imgLoading = &theme::Sprite(root, "ImgLoading", {.sprite = "loading_0", .size = {72, 72}});
    circle.goLoading = circle.imgLoading->gameObject;
    return circle;
}

// A kneeling pilot from the side, who bends at the hip and straightens up again.
std::string PaintBow(int frame) {
    constexpr float kDeepestBow = 78;
    // Frames count from 1, so this runs from 0 on the first to 1 on the last and needs at least
    // two frames.
    const float progress = static_cast<float>(frame - 1) / (DrawRequestEffect::kFrames - 1);
    // Half a sine wave gives the bow: 0 degrees at the start, about 55 a quarter of the way in, 78
    // in the middle and 0 again at the end. The pieces join into one format string, so a literal
    // brace in the drawing would have to be doubled. The rotated piece needs its own raw-string
    // delimiter because it contains a bracket followed by a quote.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="144" viewBox="0 0 160 144">)"
        R"(<rect x="12" y="116" width="66" height="24" rx="12" fill="#173A5E"/>)"
        R"svg(<g transform="rotate({:.1f} 44 116)"><rect x="24" y="58" width="40" height="70" rx="20" fill="#2F7DE1"/>)svg"
        R"(<circle cx="46" cy="36" r="26" fill="#FFD9B3"/><path d="M20 40A26 28 0 0 1 70 24H44V52H26Z" fill="#8A5A2B"/>)"
        R"(<circle cx="60" cy="36" r="3" fill="#173A5E"/><rect x="24" y="56" width="42" height="11" rx="5" fill="#E5484D"/>)"
        R"(<rect x="38" y="78" width="44" height="14" rx="7" fill="#1F5CB0"/></g></svg>)",
        kDeepestBow * std::sin(progress * kPi));
}

GameObject& BuildDrawRequestEffect(GameObject& parent) {
    for (int frame = 1; frame <= DrawRequestEffect::kFrames; ++frame) {
        // The frame number is captured by value, because the painter can run after the loop has
        // moved on.
        Pictures::Get().AddPainter(DrawRequestEffect::FrameName(frame), [frame] { return PaintBow(frame); });
    }
    ui::Sprite& sprite = theme::Sprite(parent, "DrawRequestEffect", {});
    // The sprite starts without a picture, and the effect gets a pointer to it to set the frames.
    sprite.gameObject->Add<DrawRequestEffect>().sprite = &sprite;
    sprite.gameObject->SetActive(false);
    return *sprite.gameObject;
}

}  // namespace

void BuildMatchPrompts(MatchScene& match) {
    GameBoardSFSController& driver = *match.controller.gameBoardSFSController;
    driver.dialogBottomMessage = &BuildBottomPrompt(match);
    driver.dialogNetworkDelay = &BuildNetworkDelay(match);
    driver.dialogWrongMessage = &BuildWrongMessage(match);
    driver.loadingCircle = &BuildLoadingCircle(match);
    match.scene.RegisterTemplate("DrawRequestEffect", BuildDrawRequestEffect);

    theme::IconButton(*match.hud.onlineUI.root, "BtnChat",
                      {.icon = "icons/chat", .at = kChatButtonAt, .size = 72, .colour = theme::kGreen},
                      [&hud = match.hud] { hud.OnChatClicked(); });
}

}  // namespace hangars::scenes

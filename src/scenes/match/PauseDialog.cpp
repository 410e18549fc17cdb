/*
 * Fills the match's dialog screen with the pause dialog and hands its controls to a DialogPause
 * component, which answers the taps. Rows deals out places from the top down, so the order of the
 * building calls is the order on the screen. Three rows and the continue button are common to both
 * modes; the rest hangs under PanOnline or PanOffline. Both panels are built in either mode and
 * share the same area.
 */
#include "game/match/dialogs/DialogPause.h"
#include "game/services/GameUtil.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr float kRowWidth = 520;
constexpr float kRowHeight = 74;
constexpr float kFrameHeight = 236;  // The header, the margins and the row of buttons.
constexpr Vec2 kTwoWaySize{300, 56};

using Handler = DialogPause::Control;

struct Side {
    const char* name;
    const char* text;
    Handler clicked;
};

// Lays out the rows from the top down.
class Rows {
public:
    // The start lies half a row above `top`, because Next steps down before it returns. With a top
    // of 300, y_ starts at 337 and the first row is centred on 263, so its upper edge touches 300.
    Rows(DialogPause& dialog, float top) : dialog_(dialog), y_(top + kRowHeight / 2) {}

    ui::Toggle& Switch(GameObject& parent, const char* name, const char* text, const char* icon,
                       Handler clicked) {
        return theme::Switch(parent, name, {.text = text, .icon = icon, .at = Next(), .width = kRowWidth},
                             Bound(clicked));
    }

    // Gives the picture that shows which side is chosen.
    ui::Sprite& TwoWay(GameObject& parent, const char* text, const char* icon, Side left, Side right) {
        GameObject& row = parent.CreateChild("Row", Next());
        const float edge = kRowWidth / 2;
        theme::Sprite(row, "Icon",
                      {.sprite = icon, .at = {20 - edge, 0}, .size = {40, 40}, .colour = theme::kBlue});
        theme::Label(row, "Label",
                     {.text = text, .at = {56 - edge, 0}, .align = ui::Align::Left, .width = 156});
        // The picture sits flush with the row's right edge: 260 - 150 puts its middle at 110. It
        // starts out showing the left side as chosen, and the caller keeps the returned reference
        // to change that.
        ui::Sprite& chooser = theme::Sprite(
            row, "Chooser",
            {.sprite = "chose_bg_left_on", .at = {edge - kTwoWaySize.x / 2, 0}, .size = kTwoWaySize});

        // Each half is tappable over 150 by 74, the row's full height and not just the picture's
        // 56. The captions stand 75 to either side of the middle.
        const Vec2 half(kTwoWaySize.x / 2, kRowHeight);
        for (const auto& [side, x] : {std::pair(left, -half.x / 2), std::pair(right, half.x / 2)}) {
            const ui::Label& caption = theme::Label(*chooser.gameObject, side.name,
                                                    {.text = side.text, .at = {x, 2}, .width = half.x - 24});
            theme::Tappable(*caption.gameObject, half, Bound(side.clicked));
        }
        return chooser;
    }

    // The action captures the dialog and not this Rows, which is a local of the builder and gone
    // by the time of a tap.
    theme::Action Bound(Handler handler) {
        return [&dialog = dialog_, handler] { dialog.Answer(handler); };
    }

    Vec2 Next() { return {0, y_ -= kRowHeight}; }

private:
    DialogPause& dialog_;
    float y_;
};

void BuildLocalRows(DialogPause& dialog, Rows& rows) {
    using D = DialogPause;
    GameObject& panel = *dialog.panOffline;
    dialog.chkAutoZoomOut =
        &rows.Switch(panel, "ChkAutoZoomOut", "pause_auto_zoom_out", "icons/map", &D::ChkAutoZoomOutClicked);
    dialog.chkAutoRoll =
        &rows.Switch(panel, "ChkAutoRoll", "pause_auto_roll", "icons/refresh", &D::BtnAutoRollClicked);
    dialog.btnSpeed = &rows.TwoWay(panel, "pause_speed", "icons/speed",
                                   {"BtnSpeedNormal", "pause_normal", &D::BtnSpeedNormalClicked},
                                   {"BtnSpeedFast", "pause_fast", &D::BtnSpeedFastClicked});
    dialog.btnDiceKind =
        &rows.TwoWay(panel, "pause_dice", "icons/dice", {"BtnDice2D", "pause_2d", &D::BtnDice2DOnClicked},
                     {"BtnDice3D", "pause_3d", &D::BtnDice3DOnClicked});
    dialog.chkDualDice =
        &rows.Switch(panel, "ChkDualDice", "pause_dual_dice", "icons/friends", &D::BtnDualControlClicked);
}

}  // namespace

void BuildPauseDialog(MatchScene& match) {
    using D = DialogPause;
    const bool isOnline = GameUtil::GetInstance().isOnline;
    // Online there are the three common rows and the note, 4 * 74 + 236 = 532 high. Locally five
    // more rows follow the common ones, or four without dual dice, whose switch comes last so that
    // its absence moves no other row.
    const float rowCount = isOnline ? 4 : D::OffersDualDice() ? 8 : 7;
    const theme::DialogParts parts =
        theme::Dialog(match.dialogScreen, "DialogPause",
                      {.title = isOnline ? "GUISettings_title" : "pause_title",
                       .size = {kRowWidth + 64, rowCount * kRowHeight + kFrameHeight}});
    auto& dialog = parts.root.Add<DialogPause>();
    match.controller.dialogPause = &dialog;
    dialog.gameController = &match.controller;
    dialog.imgBackground = &match.dialogBackground;
    dialog.panOnline = &parts.body.CreateChild("PanOnline");
    dialog.panOffline = &parts.body.CreateChild("PanOffline");

    Rows rows(dialog, parts.bodySize.y / 2);
    dialog.btnAudio = &rows.TwoWay(parts.body, "pause_sound", "icons/sound_on",
                                   {"BtnAudioOn", "GUISettings_sound_on", &D::BtnAudioOnClicked},
                                   {"BtnAudioOff", "GUISettings_sound_off", &D::BtnAudioOffClicked});
    dialog.chkShakeToRoll =
        &rows.Switch(parts.body, "ChkShakeToRoll", "pause_shake", "icons/shake", &D::ChkShakeToRollClicked);
    dialog.chkEnableZoom =
        &rows.Switch(parts.body, "ChkEnableZoom", "pause_zoom", "icons/zoom", &D::ChkEnableZoomClicked);
    // Next is called on a copy, so the note takes the fourth place without using it up, and the
    // first local row gets the same height on the other panel.
    theme::Label(
        *dialog.panOnline, "LblRunsOn",
        {.text = "pause_runs_on", .at = Rows(rows).Next(), .colour = theme::kSoftInk, .width = kRowWidth});
    BuildLocalRows(dialog, rows);

    // An online match is left by resigning.
    const float buttonsY = 44 - parts.bodySize.y / 2;
    theme::Button(*dialog.panOffline, "BtnBackToMainMenu",
                  {.text = "pause_menu", .icon = "icons/home", .at = {-136, buttonsY}, .size = {248, 80}},
                  rows.Bound(&D::BtnBackToMainMenuClicked));
    // Online it is centred, since the menu button beside it belongs to the local panel.
    theme::Button(parts.body, "BtnContinue",
                  {.text = "btn_continue",
                   .icon = "icons/play",
                   .at = {isOnline ? 0 : 136, buttonsY},
                   .size = {248, 80},
                   .colour = theme::kOrange},
                  rows.Bound(&D::BtnContinueClicked));
}

}  // namespace hangars::scenes

/*
 * Fills the panel of one seat and runs its timer and bubbles. InitDisplay picks the player to
 * show, and the name, record, picture and colours all follow from that choice. It reads the turned
 * flag, so RotatePlayerInfo has to be called before it. Bubbles pop up at once and are hidden
 * later by routines, with one counter for emotions and another for sentences.
 */
#include "game/online/PlayerDisplayController.h"

#include <fmt/core.h>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/entity/Player.h"
#include "game/match/PlaneSprite.h"
#include "game/match/chat/Bubbles.h"
#include "game/match/dialogs/DialogPlayerInfo.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// Of the name and the timer, by colour.
constexpr std::array<Colour, 4> kTextColours = {Colour::Hex(0x78121E), Colour::Hex(0x766920),
                                                Colour::Hex(0x004953), Colour::Hex(0x006308)};

// How a bubble is mirrored at each corner, clockwise from the lower left.
constexpr std::array<Vec2, 4> kBubbleMirrors = {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}};

constexpr float kRibbonOverlap = 15;

}  // namespace

void PlayerDisplayController::InitDisplay(GameUtil& gameUtil, const Player& player,
                                          const Player& oppositePlayer, const Avatars& avatars,
                                          bool Is4XMode) {
    // On a turned board the panel keeps its place and swaps its player: red's panel, given red and
    // blue, shows blue's name, picture and colours.
    const Player& shown = isRotated ? oppositePlayer : player;
    dialogPlayerInfo->UpdateInfo(gameUtil, &shown);
    // The buttons stay hidden until RefreshMyDrawResignButtons is called with true.
    dialogPlayerInfo->HideMyDrawResignButtons();
    lblName->SetText(shown.NickName());
    lblRecord->SetText(shown.GetRecordString());
    imgPhoto->sprite = avatars[static_cast<int>(shown.colour)];
    dialogPlayerInfo->ImgPhoto->sprite = imgPhoto->sprite;

    SetStyle(shown.colour);
    if (isRotated && !Is4XMode) TurnRibbon(shown.colour);
    ResetTimer();
}

// Sprite names are put together from the colour's name, so each colour needs a border, a ribbon
// and a time bar named this way.
void PlayerDisplayController::SetStyle(MyColour colour) {
    const std::string name = ColourName(colour);
    imgBoxBorder->sprite = "border_" + name;
    imgRibbon->sprite = "ribbon_" + name;
    imgTimeBar->sprite = "bg_time_" + name;
    lblName->colour = lblTimer->colour = kTextColours[static_cast<int>(colour)];
}

// The ribbon turns with the board, and still runs from the picture towards the middle of the screen.
void PlayerDisplayController::TurnRibbon(MyColour colour) {
    // The colour is that of the player shown, and on a turned board blue is shown in red's panel.
    const bool isOnLeftPanel = colour == MyColour::BLUE;
    imgRibbon->gameObject->localAngle = 180;
    // A half turn makes the ribbon run the other way from its pivot. With the pivot at its right
    // end (1) it then extends to the right, which is inwards from the left panel.
    imgRibbon->pivot.x = isOnLeftPanel ? 1 : 0;
    imgRibbon->gameObject->localPosition.x = isOnLeftPanel ? -kRibbonOverlap : kRibbonOverlap;
}

void PlayerDisplayController::OnClick() { dialogPlayerInfo->Show(); }

void PlayerDisplayController::HidePlayerInfoDialog() { dialogPlayerInfo->HideDialog(); }

void PlayerDisplayController::RefreshCoinDisplay(const GameUtil& gameUtil, std::int64_t coins) {
    dialogPlayerInfo->lblCoin->SetText(gameUtil.GetCoinsStr(coins, /*withUnit=*/true));
}

void PlayerDisplayController::RefreshMyDrawResignButtons(bool isMyTurn) {
    if (isMyTurn) {
        dialogPlayerInfo->ShowMyDrawResignButtons();
    } else {
        dialogPlayerInfo->HideMyDrawResignButtons();
    }
}

void PlayerDisplayController::ShowAutoPlayMark() { imgAutoPlay->SetActive(true); }

void PlayerDisplayController::HideAutoPlayMark() { imgAutoPlay->SetActive(false); }

void PlayerDisplayController::UpdateTimer(float amount) {
    // Rounds to the nearest second and never shows less than zero: 2.6 gives 3, and -0.4 gives 0.
    lblTimer->SetText(std::to_string(std::lrint(std::max(amount, 0.F))));
    imgTimeBar->gameObject->SetActive(true);
}

void PlayerDisplayController::ResetTimer() {
    lblTimer->SetText("");
    imgTimeBar->gameObject->SetActive(false);
}

void PlayerDisplayController::ShowEmotion(const std::string& emotionName) {
    if (emotionName.empty()) return;
    GameObject& emotion = *imgEmotion->gameObject;
    imgEmotion->sprite = emotionName;
    PopUpBubble(emotion, {0, 0, 1}, {1, 1, 1});
    StartRoutine(HideBubbleLater(&emotion, &emotionToHideCount));
}

void PlayerDisplayController::ShowSentence(MyColour colour, const std::string& sentence,
                                           bool isDefinedMessage, int RightIndex) {
    if (sentence.empty()) return;
    // The id holds the colour's number, such as ChatMsg2, so a new sentence stops the fold of this
    // colour's previous one and leaves the other panels alone. Left running, the old fold would
    // shrink the new bubble.
    const std::string shrinkId = fmt::format("ChatMsg{}", static_cast<int>(colour));
    Tweens::Get().Kill(shrinkId);
    GameObject& bubble = *imgMessageBG->gameObject;
    // A defined message is a localization key, while anything else is shown as it came.
    lblChatMessage->SetText(isDefinedMessage ? ui::Localize(sentence) : sentence);

    // The index is a panel position and wins over the colour, since a panel need not sit at its
    // colour's own corner.
    const Vec2 mirror = kBubbleMirrors[RightIndex < 0 ? static_cast<int>(colour) : RightIndex];
    lblChatMessage->gameObject->localScale = {mirror, 1};  // Undoes the bubble's mirroring.
    // Only the height is zero, so the bubble unfolds vertically and keeps its mirroring
    // throughout.
    const Vec3 folded{mirror.x, 0, 1};
    PopUpBubble(bubble, folded, {mirror, 1});
    FoldBubbleLater(bubble, folded).SetId(shrinkId);
    StartRoutine(HideBubbleLater(&bubble, &messageToHideCount));
}

}  // namespace hangars

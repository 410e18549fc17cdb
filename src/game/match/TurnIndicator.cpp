/*
 * On each Update, compares the current seat's colour and the prompt key with those last shown, and
 * sets the texts again only when one differs. ShowSeat applies the look and name of a colour,
 * while PromptKey reads the match's flags to choose the hint. Without a current player the bar
 * stays as it was.
 */
#include "game/match/TurnIndicator.h"

#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneSprite.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {

void TurnIndicator::Update() {
    const Player* seat = gameController->currentPlayer;
    if (!seat) return;
    if (seat->colour != shownColour_) ShowSeat(seat->colour);
    // A pair of dice takes the place of the name.
    lblSeat->gameObject->SetActive(!gameController->secondDice->ActiveSelf());

    const std::string_view prompt = PromptKey();
    if (prompt == shownPrompt_) return;
    // Keeping a view is sound because PromptKey returns only string literals, which last as long
    // as the program.
    shownPrompt_ = prompt;
    lblPrompt->gameObject->SetActive(!prompt.empty());
    if (!prompt.empty()) lblPrompt->SetKey(std::string(prompt));
}

void TurnIndicator::ShowSeat(MyColour colour) {
    shownColour_ = colour;
    const Look& look = looks[static_cast<int>(colour)];
    imgBar->colour = look.bar;
    lblSeat->colour = lblPrompt->colour = look.text;
    lblSeat->SetKey("turn_" + ColourName(colour));
}

std::string_view TurnIndicator::PromptKey() const {
    const GameBoardController& match = *gameController;
    if (!match.currentPlayer->isHuman) return "prompt_computer";
    if (match.canClickPlane) return "prompt_choose_plane";
    // An empty key hides the prompt label, here while a human seat can neither choose nor roll.
    if (!match.canRollDice || match.isRollingDice) return "";
    if (match.isDice3D && match.dice3DType != Dice3DType::Shake) return "prompt_throw_die";
    return match.rolled6Count > 0 ? "prompt_roll_again" : "prompt_tap_die";
}

}  // namespace hangars

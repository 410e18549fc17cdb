// Leaving an online match, or agreeing on another. Whoever's wish the server relays first sends the
// invitation.
#include "engine/Renderer.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/online/GameBoardSFSController.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// Both waits are in seconds.
constexpr float kTimeToAgree = 60;
constexpr float kTimeInAFourPlayerRoom = 5;
constexpr float kDimmedAlpha = 0.5F;

}  // namespace

Routine DialogEndGame::LeaveRoomLater() {
    // The number of seats is read when the wait begins: two seats get 60 seconds, more get 5.
    co_await Seconds(gameBoardController->players.size() > 2 ? kTimeInAFourPlayerRoom : kTimeToAgree);
    LeaveRoom();
}

void DialogEndGame::LeaveRoom() {
    // Both the timer and the exit button lead here. The exchange lets the first call through and
    // makes later ones do nothing.
    if (std::exchange(hasLeftRoom, true)) return;
    gameBoardSFSController->LeaveRoom();
    RefreshPlayAgainButton(false);
}

void DialogEndGame::RefreshPlayAgainButton(bool toEnable) {
    // The button stays visible when dimmed; it is this flag that makes BtnPlayAgainClicked ignore
    // a tap.
    canPlayAgain = toEnable;
    btnPlayAgain->Get<DrawGroup>()->alpha = toEnable ? 1 : kDimmedAlpha;
}

void DialogEndGame::BtnEndOnlineGameClicked() {
    Answer([this] {
        // A wish that is not withdrawn would leave the opponent waiting for an invitation.
        const bool isUndecided = canPlayAgain || iClickedPlayAgain;
        // The message has to go out before ExitOnlineGame leaves the room, and is not sent if
        // either side has already gone.
        if (isUndecided && !hasOpponentLeft && !hasLeftRoom)
            gameBoardSFSController->TellOpponentIHaveLeftRoom();
        ExitOnlineGame();
    });
}

void DialogEndGame::ExitOnlineGame() {
    // From here on, relayed wishes and exits are ignored, so they cannot change the chosen page or
    // opponent.
    isAnswered_ = true;
    LeaveRoom();
    gameUtil->replayOpponentID = -1;
    gameUtil->targetMainMenuScenePage = GamePage::Rooms;
    LeaveForMenu();
}

void DialogEndGame::BtnPlayAgainClicked() {
    if (canPlayAgain) ClickThen(*this, [this] { WishToPlayAgain(); });
}

void DialogEndGame::WishToPlayAgain() {
    // Tested again because this runs as a callback of the click, not directly in the handler of
    // the tap.
    if (!canPlayAgain || isAnswered_) return;
    iClickedPlayAgain = true;
    RefreshPlayAgainButton(false);
    MarkSeat(gameUtil->MyIndex(), "play_again");
    gameBoardSFSController->TellOpponentIWantToPlayAgain();
    if (opponentClickedPlayAgain) PlayAgainAs(GameType::PlayAgainInvitee);
}

void DialogEndGame::OnWantToPlayAgainMsgReceived(int playerServerId, int senderIndex) {
    if (isAnswered_) return;
    opponentClickedPlayAgain = true;
    gameUtil->replayOpponentID = playerServerId;
    MarkSeat(senderIndex, "play_again");
    if (iClickedPlayAgain)
        PlayAgainAs(isMyWishRelayed_ ? GameType::PlayAgainInvitor : GameType::PlayAgainInvitee);
}

void DialogEndGame::PlayAgainAs(GameType role) {
    isAnswered_ = true;
    gameUtil->gameType = role;
    gameUtil->targetMainMenuScenePage = GamePage::JoinRoom;
    GoToMainMenu();
}

void DialogEndGame::OnExitPlayAgainReceived(int senderIndex) {
    if (isAnswered_) return;
    gameUtil->replayOpponentID = -1;
    hasOpponentLeft = true;
    RefreshPlayAgainButton(false);
    MarkSeat(senderIndex, "leave");
    if (!iClickedPlayAgain) return;

    // The message can outlast the dialog, so the reference is tested before use.
    const auto exit = [self = Ref<DialogEndGame>(this)] {
        if (self) self->ExitOnlineGame();
    };
    ShowNativeMessage(
        {.title = "DialogGameEnd_lblPlayAgain", .message = "pg_opponent_exit", .onFirst = exit});
}

void DialogEndGame::MarkSeat(int seatIndex, std::string textKey) {
    const GameBoardController::Seats& seats = gameBoardController->players;
    // An index that fits no seat is ignored. A valid one is turned into the seat's colour, which
    // selects the picture and label.
    if (seatIndex < 0 || seatIndex >= std::ssize(seats)) return;
    const int slot = static_cast<int>(seats[seatIndex]->colour);
    imgPlayAgainList[slot]->gameObject->SetActive(true);
    lblPlayAgainList[slot]->SetKey(std::move(textKey));
}

}  // namespace hangars

// What is said beside the actions: draws, chat, thrown items and playing again. None of it waits for the
// board.
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/chat/DialogChat.h"
#include "game/match/dialogs/DialogBottomMessage.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PeerText.h"
#include "game/online/PlayerInfoController.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "net/Client.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {

using rules::ServerConstants;
using rules::ServerKeys;

// Handles the messages that pass between players beside the turns: draw offers, chat, thrown
// items, purchases and the wish to play again. Outgoing ones go through SendAsMySeat, which adds
// the own seat index and sends only while isOnline is set. Incoming ones are matched to a seat by
// that index, and since a message can come back to its sender, the handlers tell an echo from a
// peer's message before acting. An echo is ignored for chat and throws, but it completes an
// accepted draw, a purchase and the own wish to play again.
void GameBoardSFSController::SendAsMySeat(std::string_view code, net::Object parameters) {
    if (isOnline) SendToMatch(code, parameters.PutInt(ServerConstants::SENDER_INDEX, gameUtil->MyIndex()));
}

int GameBoardSFSController::GetSenderIndex(const net::Object& parameters) {
    // A message without a seat gives -1, so handlers look the seat up and go on only if a player
    // is found there.
    return parameters.GetInt(ServerConstants::SENDER_INDEX, -1);
}

bool GameBoardSFSController::IAmSender(const net::Object& parameters) const {
    return GetSenderIndex(parameters) == gameUtil->MyIndex();
}

Player* GameBoardSFSController::OtherSender(const net::Object& parameters) const {
    // Null means either the own echo or a seat with no player, so one test in a handler rules out
    // both.
    return IAmSender(parameters) ? nullptr : SeatAt(GetSenderIndex(parameters));
}

void GameBoardSFSController::BtnDrawClicked() {
    if (isWaitingDrawReply || drawRequestTimesRemain <= 0) return;
    // Set before ClickThen rather than inside its action, so a second click finds an offer already
    // pending. OnDrawReply clears it.
    isWaitingDrawReply = true;
    ClickThen(*this, [this] {
        // The count goes down before it is saved: with 3 offers left, 2 is stored. The offer is
        // spent when it is made, whatever the answer.
        OnlineSaveUtil::SaveValue(OnlineSaveUtil::DrawRequestTimesRemain, --drawRequestTimesRemain);
        SendDrawRequest();
        playerInfoController->HidePlayerInfo();
    });
}

void GameBoardSFSController::SendDrawRequest() { SendAsMySeat(ServerConstants::DRAW_REQUEST); }

void GameBoardSFSController::OnDrawRequest(const net::Object& params) {
    if (stage_ == Stage::Playing && OtherSender(params)) {
        dialogBottomMessage->ShowMessage(BoardMessageType::DrawRequest);
    }
}

// An acceptance ends the match when it comes back, since another ending may reach the server first.
void GameBoardSFSController::ReplyDrawRequest(bool isAccept) {
    SendAsMySeat(ServerConstants::DRAW_REPLY, net::Object().PutBool(ServerKeys::kIsDrawAccepted, isAccept));
}

void GameBoardSFSController::OnDrawReply(const net::Object& params) {
    // Cleared ahead of the checks, so even a reply that is then ignored lets the player offer a
    // draw again.
    isWaitingDrawReply = false;
    if (stage_ != Stage::Playing || !SeatAt(GetSenderIndex(params))) return;
    if (params.GetBool(ServerKeys::kIsDrawAccepted)) return EndGame(EndGameType::Draw);

    // The reason matters only once acceptance is ruled out. Any value other than Lapsed and
    // AnswererAway is shown as a plain rejection, and only on boards that did not send the reply.
    const auto end = static_cast<rules::DrawOfferEnd>(params.GetInt(ServerKeys::kDrawOfferEnd, 0));
    if (end == rules::DrawOfferEnd::Lapsed) {
        // Both hear it, and the one who was asked no longer answers.
        if (IAmSender(params)) dialogBottomMessage->WithdrawDrawRequest();
        dialogBottomMessage->ShowMessage(BoardMessageType::DrawLapsed);
    } else if (!IAmSender(params)) {
        dialogBottomMessage->ShowMessage(end == rules::DrawOfferEnd::AnswererAway
                                             ? BoardMessageType::DrawOpponentGone
                                             : BoardMessageType::DrawRejected);
    }
}

void GameBoardSFSController::BtnResignClicked() {
    // Nothing is sent to the server at this point; the click only brings up the question whether
    // to resign.
    ClickThen(*this, [this] {
        playerInfoController->HidePlayerInfo();
        dialogBottomMessage->ShowMessage(BoardMessageType::ResignConfirm);
    });
}

void GameBoardSFSController::BtnMuteClicked() { playerInfoController->BtnMuteClicked(); }

void GameBoardSFSController::SendChat(std::string_view code, std::string_view key, const std::string& text) {
    // The chat switch works both ways: turned off, it stops sending here and showing in
    // ShowEmotion and ShowSentence.
    if (isChatOn && !text.empty()) SendAsMySeat(code, net::Object().PutString(key, text));
}

void GameBoardSFSController::ShowEmotion(MyColour colour, const std::string& emotionName) {
    if (isChatOn) playerInfoController->ShowEmotion(colour, emotionName);
}

void GameBoardSFSController::SendEmotion(const std::string& emotion) {
    SendChat(ServerConstants::SEND_EMOTION, ServerKeys::kEmotion, emotion);
}

void GameBoardSFSController::OnEmotion(const net::Object& params) {
    const Player* sender = OtherSender(params);
    const std::string& emotion = params.GetString(ServerKeys::kEmotion);
    // The name was chosen on another device, so it is shown only if the chat dialog knows it as an
    // emotion.
    if (sender && DialogChat::IsEmotion(emotion)) ShowEmotion(sender->colour, emotion);
}

void GameBoardSFSController::ShowSentence(MyColour colour, const std::string& sentence,
                                          bool isDefinedMessage) {
    if (isChatOn) playerInfoController->ShowSentence(colour, sentence, isDefinedMessage);
}

void GameBoardSFSController::SendDefinedSentence(const std::string& sentenceId) {
    SendChat(ServerConstants::SEND_DEFINDED_SENTENCE, ServerKeys::kMessage, sentenceId);
}

// A peer must not make its bubble show any other text of the game.
void GameBoardSFSController::OnDefinedSentence(const net::Object& params) {
    const Player* sender = OtherSender(params);
    const std::string& key = params.GetString(ServerKeys::kMessage);
    // The prefix and the lookup are both needed: a key such as buy_item_success fails on the
    // prefix, and an unknown sentence_ key fails on the lookup.
    if (sender && key.starts_with("sentence_") && ui::Localization::Get().Has(key)) {
        ShowSentence(sender->colour, key, /*isDefinedMessage=*/true);
    }
}

void GameBoardSFSController::SendPlayerInputMessage(MyColour colour, const std::string& message) {
    if (!isOnline) return;
    // The own text appears at once instead of waiting for the relay. OnSentence drops the echo, so
    // it is not shown twice.
    ShowSentence(colour, message, /*isDefinedMessage=*/false);
    SendChat(ServerConstants::SEND_SENTENCE, ServerKeys::kMessage, message);
}

void GameBoardSFSController::OnSentence(const net::Object& params) {
    const Player* sender = OtherSender(params);
    const std::string text = CleanPeerText(params.GetString(ServerKeys::kMessage));
    // The test for empty text comes after cleaning, so a message with nothing left of it is
    // dropped too. The chat switch is tested here as well because the dialog would otherwise still
    // receive the text.
    if (!isChatOn || !sender || text.empty()) return;
    dialogChat->ReceivedInputMessage(sender->NickName(), text);
    ShowSentence(sender->colour, text, /*isDefinedMessage=*/false);
}

void GameBoardSFSController::TellServerThrowItem(ThrowItemType itemType, bool isTargetRightSide,
                                                 int targetPlayerIndex) {
    SendAsMySeat(ServerConstants::THROW_ITEM, net::Object()
                                                  .PutInt(ServerKeys::kItemType, static_cast<int>(itemType))
                                                  .PutBool(ServerKeys::kIsRightSide, isTargetRightSide)
                                                  .PutInt(ServerKeys::kTargetIndex, targetPlayerIndex));
}

void GameBoardSFSController::OnThrowItem(const net::Object& params) {
    const Player* sender = OtherSender(params);
    const int item = params.GetInt(ServerKeys::kItemType, -1);
    // The number under kTargetIndex is used as a colour, not as a seat: it is cast to MyColour for
    // the player check and for finding the position on this board.
    const int target = params.GetInt(ServerKeys::kTargetIndex, -1);
    if (!sender || !rules::IsThrowItem(item) || !gameUtil->HasPlayerOfColour(static_cast<MyColour>(target))) {
        return;
    }
    // The thrower's "irs" holds for a board that is turned another way.
    const bool isRightSide =
        ThrowItemController::IsOnRightSide(playerInfoController->PositionOf(static_cast<MyColour>(target)));
    playerInfoController->throwItemController->PlayThrowAnmation(
        item, isRightSide, target, /*isThrowByMe=*/false, static_cast<int>(sender->colour));
}

void GameBoardSFSController::TellServerBuyThrowItem(int itemType) {
    // Nothing is credited yet. The items are added in OnBuyThrowItem, when the message comes back
    // with the item named.
    SendAsMySeat(ServerConstants::BUY_THROW_ITEM, net::Object().PutInt(ServerKeys::kItemType, itemType));
}

void GameBoardSFSController::OnBuyThrowItem(const net::Object& params) {
    Player* buyer = SeatAt(GetSenderIndex(params));
    const int item = params.GetInt(ServerKeys::kItemType, -1);
    // A refusal names no item.
    if (buyer && IAmSender(params) && !params.ContainsKey(ServerKeys::kItemType)) {
        playerInfoController->throwItemController->UndoBuyProcess();
        // The end dialog hears of a refusal as well as of a success, so it is not left waiting for
        // an answer.
        gameBoardController->dialogEndGame->OnPurchaseAnswered();
        return SavePlayerCoins();
    }
    if (!buyer || !rules::IsThrowItem(item)) return;

    if (IAmSender(params)) {
        // The item number is the index into the counts, so it must pass IsThrowItem before this
        // line. The own coins are not changed in this branch; only another buyer's balance is
        // worked out here.
        gameUtil->throwItemsCountList[item] += rules::kThrowItemsPerPurchase;
        playerInfoController->RefreshThrowItemCounts();
        playerInfoController->FinishBuyThrowItemProcess();
        gameBoardController->dialogEndGame->OnPurchaseAnswered();
        ShowNativeMessage({.title = "buy", .message = "buy_item_success"});
    } else {
        // The balance stops at zero: 30 coins less a price of 50 would give -20 and becomes 0.
        buyer->coins = std::max<std::int64_t>(buyer->coins - rules::ThrowItemPrice(item), 0);
        playerInfoController->RefreshCoinDisplay(buyer->coins, static_cast<int>(buyer->colour));
    }
    SavePlayerCoins();
}

void GameBoardSFSController::TellOpponentIWantToPlayAgain() {
    net::Object parameters;
    // Without a client the ID is left out, and the receiver then reads -1 in OnPlayAgainMessage.
    if (smartFox && smartFox->MySelf()) parameters.PutInt(ServerKeys::kSenderUserId, smartFox->MySelf()->id);
    SendAsMySeat(ServerConstants::PLAYAGAIN_WANT, std::move(parameters));
}

void GameBoardSFSController::TellOpponentIHaveLeftRoom() { SendAsMySeat(ServerConstants::PLAYAGAIN_EXIT); }

void GameBoardSFSController::OnPlayAgainMessage(const net::Event& evt) {
    // The opponent's board has finished before mine, and the wish is sent only once.
    if (stage_ == Stage::Playing) return earlyPlayAgainMessages_.push_back(evt);

    DialogEndGame& result = *gameBoardController->dialogEndGame;
    const int sender = GetSenderIndex(evt.params);
    // Once the result dialog is closed there is nothing to update, so later wishes and exits are
    // dropped.
    if (!result.gameObject->ActiveSelf() || !SeatAt(sender)) return;
    if (evt.cmd == ServerConstants::PLAYAGAIN_EXIT) {
        // The echo of the own exit needs no answer, while the echo of the own wish, handled below,
        // confirms that it was relayed.
        if (!IAmSender(evt.params)) result.OnExitPlayAgainReceived(sender);
    } else if (IAmSender(evt.params)) {
        result.OnMyWishRelayed();
    } else {
        result.OnWantToPlayAgainMsgReceived(evt.params.GetInt(ServerKeys::kSenderUserId, -1), sender);
    }
}

void GameBoardSFSController::OnModeratorMessage(const net::Event& evt) {
    if (dialogTopMessage) dialogTopMessage->ShowOnTop({.title = "attention", .text = evt.message});
}

void GameBoardSFSController::OnInvitation(const net::Event& evt) {
    // An invitation that arrives here is refused rather than left open, so the inviter gets an
    // answer. Without a client or a login no reply is sent.
    if (smartFox && gameUtil->isLoggedIn)
        smartFox->ReplyToInvitation(evt.invitation, net::InvitationReply::Refuse);
}

}  // namespace hangars

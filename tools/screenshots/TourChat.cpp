/*
 * Photographs the chat and the thrown items with two drivers on one server. The pictures are all
 * taken on the first game's screen, while the second player speaks and throws. The steps build on
 * each other: the chat log is shot after both players have spoken, and the last part calls the
 * chat controllers directly.
 */
#include "Tours.h"
#include "game/match/chat/ChatController.h"
#include "game/match/chat/DialogChatInput.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

// The half second lets the chat open before its tab is tapped.
void OpenChat(Driver& game, std::string_view tab) {
    game.Tap("BtnChat");
    game.Wait(0.5);
    game.Tap(tab);
    game.Wait(0.1);
}

// Goes through OpenChat each time, so it can be called whether or not the text tab was the last
// one used.
void Say(Driver& game, std::string text) {
    OpenChat(game, "TabChat");
    game.Tap("InputChat");
    game.Type(std::move(text));
    game.Tap("BtnSend");
    game.Wait(0.5);
}

}  // namespace

// The three tabs of the chat, what they put on the board, and each thrown item.
void TourChat(const Studio& studio) {
    TestServer server;
    Driver game(studio.Options(&server));
    Driver other(studio.Options(&server));
    MeetByQuickMatch(game, other);
    game.Wait(3);

    OpenChat(game, "TabSentences");
    studio.Shoot(game, "chat_sentences");
    game.Tap("TabEmotions");
    studio.Shoot(game, "chat_emotions");
    game.Tap("Emotion20");
    Say(other, "Nice sunglasses! 太酷了 😎");
    studio.Shoot(game, "chat_bubbles");
    Say(game, "Thanks. You will need them when I fly past.");
    OpenChat(game, "TabChat");
    studio.Shoot(game, "chat_log");
    game.Tap("DialogChat/BtnClose");

    constexpr std::pair<const char*, const char*> kThrows[] = {{"BtnThrowEgg", "throw_egg"},
                                                               {"BtnThrowBomb", "throw_bomb"},
                                                               {"BtnThrowShit", "throw_dung"},
                                                               {"BtnThrowTomato", "throw_tomato"}};
    for (const auto& [button, picture] : kThrows) {
        // The throw buttons belong to a seat's panel, which is opened again only when it no longer
        // shows them.
        if (!other.IsShown(button)) other.Tap("SeatPanel2");
        other.Tap(button);
        game.Wait(0.4);
        // Only the first item is also shot in flight, 0.4 seconds after the tap; every item is
        // shot at 1 second, then given 3.2 more to clear before the next.
        if (button == kThrows[0].first) studio.Shoot(game, "throw_flight");
        game.Wait(0.6);
        studio.Shoot(game, picture);
        game.Wait(3.2);
    }

    // The scene's spare bubbles for four seats, and its plain chat box.
    auto& bubbles = game.The<ChatController>();
    bubbles.ShowEmotion(1, "e415");
    bubbles.ShowDefinedSentence(2, "sentence_10");
    bubbles.ShowEmotion(3, "love");
    bubbles.ShowDefinedSentence(4, "sentence_1");
    game.Wait(0.5);
    studio.Shoot(game, "chat_seat_bubbles");
    game.Wait(4);
    // Switched on by hand, since no tap in this tour opens this box.
    game.The<DialogChatInput>().gameObject->SetActive(true);
    game.Tap("DialogChatInput/InputChat");
    game.Type("Written in the box, sent nowhere.");
    game.Tap("DialogChatInput/BtnSend");
    game.Wait(0.5);
    studio.Shoot(game, "chat_input_box");
}

}  // namespace hangars

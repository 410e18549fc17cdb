#include "engine/Collider2D.h"
#include "game/match/chat/ChatController.h"
#include "game/match/chat/DialogChatInput.h"
#include "scenes/match/ChatAndThrows.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr Vec2 kBubbleSize{300, 92};
constexpr Vec2 kBubbleTip{52.F / 300, 1};
constexpr int kBubbleDepth = 6;  // Above the seat panels.
constexpr int kLongestLine = 60;

// Seats 1 to 4, clockwise from the lower left, where the seat panels of a match stand.
constexpr std::array<Vec2, 4> kCorners = {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}};

void BuildSeat(ChatController::Seat& seat, GameObject& parent, int number) {
    const Vec2 corner = kCorners[number - 1];
    GameObject& root =
        parent.CreateChild("Seat" + std::to_string(number),
                           {corner.x * kSeatPanelX, corner.y > 0 ? kOnlineUpperRowY : kOnlineLowerRowY});
    // The bubbles stand on the side that faces the board, and point at the corner.
    const float mirror = -corner.x;
    const float edge = -corner.y * kSeatPanelSize.y / 2;

    seat.emoPlayer =
        &theme::Sprite(root, "EmoPlayer", {.at = {27 * mirror, edge * 1.7F}, .size = {104, 104}});
    // The controllers grow the bubble by its own scale, so a holder turns it towards the board.
    GameObject& holder = root.CreateChild("Bubble", {-48 * mirror, edge * 0.85F});
    const Vec3 turned{-corner.x, corner.y, 1};
    holder.localScale = turned;
    seat.chatMsg = &theme::Sprite(holder, "ChatMsg", {.sprite = "speech_bubble", .size = kBubbleSize});
    seat.chatMsg->pivot = kBubbleTip;
    seat.lblChatMsg = &theme::Label(*seat.chatMsg->gameObject, "LblChatMsg",
                                    {.at = {98, -54}, .fontSize = 24, .width = 278, .lines = 2});
    seat.lblChatMsg->size.y = 64;
    seat.lblChatMsg->gameObject->localScale = turned;  // Reads the right way round.
    seat.emoPlayer->gameObject->SetActive(false);
    seat.chatMsg->gameObject->SetActive(false);
}

// Bubbles for each of four seats, for a screen without seat panels. Both controllers show them.
void BuildSeatBubbles(MatchScene& match) {
    GameObject& root = match.hudScreen.CreateChild("ChatBubbles");
    root.depth = kBubbleDepth;
    auto& bubbles = root.Add<ChatController>();
    for (int number = 1; number <= std::ssize(bubbles.seats); ++number) {
        BuildSeat(bubbles.seats[number - 1], root, number);
    }
    root.Add<EmotionChatController>().seats = bubbles.seats;
}

// A plain box that writes the player's lines into a log of its own. It starts switched off.
void BuildChatInput(MatchScene& match) {
    constexpr Vec2 kSize{584, 420};
    GameObject& root = theme::Panel(match.dialogScreen, "DialogChatInput", {.at = {0, 40}, .size = kSize});
    root.Add<Collider2D>(kSize);
    auto& box = root.Add<DialogChatInput>();
    GameObject& card = theme::Card(root, "Log", {.at = {0, 56}, .size = {kSize.x - 40, 268}});
    box.textList = &theme::TextLog(card, "Lines", {.at = {-4, 1}, .size = {kSize.x - 84, 244}});
    box.player1Color = theme::kRed;
    box.player2Color = theme::kBlue;

    const auto submit = [&box] { box.OnSubmit(); };
    box.chatInput = &theme::TextField(
        root, "InputChat",
        {.hint = "chat_hint", .at = {-54, -146}, .size = {436, 72}, .characterLimit = kLongestLine}, submit);
    theme::Button(root, "BtnSend",
                  {.icon = "icons/send", .at = {222, -146}, .size = {96, 74}, .colour = theme::kOrange},
                  submit);
    root.SetActive(false);
}

}  // namespace

void BuildChatExtras(MatchScene& match) {
    BuildSeatBubbles(match);
    BuildChatInput(match);
}

}  // namespace hangars::scenes

#pragma once

#include <array>
#include <string>

#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// Emotion and sentence bubbles for four seats, for a screen without seat panels. Its scene object owns it.
class ChatController : public Component {
public:
    struct Seat : RequiredGroup {
        using RequiredGroup::RequiredGroup;
        // Takes the other's bubbles: two controllers show the same ones.
        Seat& operator=(const Seat& other);

        Required<ui::Sprite> emoPlayer{this, "emoPlayer"};
        Required<ui::Sprite> chatMsg{this, "chatMsg"};
        Required<ui::Label> lblChatMsg{this, "lblChatMsg"};
        int emoToHideCount = 0;  // This and the next count the shows whose time is not yet up.
        int sentenceToHideCount = 0;
    };

    // Seats are numbered from 1 to 4, and any other number counts as 1.
    void ShowEmotion(int currentPlayerIndex, const std::string& emotionName);
    void ShowDefinedSentence(int currentPlayerIndex, const std::string& sentenceId);

    std::array<Seat, 4> seats{
        {{this, "seats[0]"}, {this, "seats[1]"}, {this, "seats[2]"}, {this, "seats[3]"}}};

private:
    int SeatNumber(int number) const { return number >= 1 && number <= std::ssize(seats) ? number : 1; }
};

// The same bubbles under a second name.
class EmotionChatController : public ChatController {};

}  // namespace hangars

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class ScrollBar;
class Sprite;
class TextInput;
class TextList;
}  // namespace ui
class GameBoardSFSController;

// The chat panel of an online match, which slides up from the bottom with its emotions, ready-made sentences
// and typed lines. Saying anything closes it. The match scene owns it.
class DialogChat : public Component {
public:
    static constexpr float kParkedY = -740;

    // Each is the name of a picture, and is what is sent.
    static constexpr std::array<std::string_view, 32> emotionNames{
        "e415",  "e106",    "e418",   "e105", "e412",  "e00e",  "e421",  "e41d",   //
        "e40f",  "e107",    "e40e",   "e411", "e416",  "e13c",  "e022",  "e023",   //
        "clown", "biggrin", "tongue", "kiss", "slick", "hehe",  "bomb",  "sosad",  //
        "good",  "devil",   "love",   "cry",  "adore", "angry", "frown", "dead",
    };
    static bool IsEmotion(std::string_view name);

    void OnEnable() override { isActive = false; }
    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    // Leaves the advert banner as it is.
    void HideImmediately();

    void BtnTabEmotionsClicked() { ChangeTab(0); }
    void BtnTabSentencesClicked() { ChangeTab(1); }
    void BtnTabChatClicked() { ChangeTab(2); }

    void EmotionClicked(int id);
    void SentenceClicked(int id);
    void OnSubmit();
    // Both texts are already fit to show.
    void ReceivedInputMessage(const std::string& senderName, const std::string& message);

    Required<GameBoardSFSController> gameBoardSFSController{this, "gameBoardSFSController"};
    Required<GameObject> imgBackground{this, "imgBackground"};
    Required<ui::Sprite> imgBtnEmotions{this, "imgBtnEmotions"};
    Required<ui::Sprite> imgBtnSentences{this, "imgBtnSentences"};
    Required<ui::Sprite> imgBtnChat{this, "imgBtnChat"};
    Required<GameObject> tabEmotions{this, "tabEmotions"};
    Required<GameObject> tabSentences{this, "tabSentences"};
    Required<GameObject> tabChat{this, "tabChat"};
    std::vector<ui::Sprite*> imgEmotions;
    std::vector<ui::Label*> lblSentences;

    Required<ui::TextList> textList{this, "textList"};
    bool fillWithDummyData = false;
    Required<ui::TextInput> chatInput{this, "chatInput"};
    Required<ui::ScrollBar> chatBar{this, "chatBar"};
    Colour player1Color;  // Of the red seat's lines.
    Colour player2Color;

    int currentTabId = 0;
    bool isActive = false;  // It has finished sliding in, and has not begun to leave.

private:
    void ChangeTab(int tabId);
    void ShowCurrentTab();
    void SwitchOff();
};

}  // namespace hangars

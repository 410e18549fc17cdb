/*
 * Slides the chat panel in and out, switches its three tabs and passes on what the player picks or
 * types. An emotion or sentence is shown for the player's own seat and then sent; a typed line is
 * filtered, logged and sent. isActive turns true when the slide in ends and false when Hide
 * begins, and tab changes, emotions and Hide depend on it.
 */
#include "game/match/chat/DialogChat.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/match/chat/ChatLog.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollBar.h"
#include "ui/TextInput.h"
#include "ui/TextList.h"

namespace hangars {
namespace {

constexpr float kSlideInSeconds = 0.4F;
constexpr float kSlideOutSeconds = 0.3F;
constexpr float kDismissedY = -440;
constexpr int kCurrentTabDepth = 3;
constexpr int kFirstRestingDepth = -8;

std::string SentenceKey(int number) { return "sentence_" + std::to_string(number); }

MyColour MyOwnColour() { return GameUtil::GetInstance().GetMyColour(); }

Tween& SlideTo(GameObject& panel, float y, float seconds) {
    const Vec3 from = panel.localPosition;
    return tween::MoveLocal(panel, {from.x, y, from.z}, seconds).SetEase(Ease::InOutExpo).Replacing();
}

}  // namespace

bool DialogChat::IsEmotion(std::string_view name) {
    return std::find(emotionNames.begin(), emotionNames.end(), name) != emotionNames.end();
}

void DialogChat::Start() {
    // Slots beyond the last name are switched off; if there are fewer slots than names, the later
    // names get no picture.
    for (std::size_t i = 0; i < imgEmotions.size(); ++i) {
        if (i < emotionNames.size()) {
            imgEmotions[i]->sprite = emotionNames[i];
        } else {
            imgEmotions[i]->gameObject->SetActive(false);
        }
    }
    for (int i = 0; i < std::ssize(lblSentences); ++i) lblSentences[i]->SetKey(SentenceKey(i + 1));
    chatInput->label->maxLines = 1;
    if (fillWithDummyData) AddSampleLines(*textList);
    ShowCurrentTab();
}

void DialogChat::Update() { chatBar->gameObject->SetActive(chatBar->BarSize() < 1); }

void DialogChat::Show() {
    imgBackground->SetActive(true);
    gameObject->SetActive(true);
    AdsUtil::GetInstance().HideBannerAds();
    SlideTo(*gameObject, 0, kSlideInSeconds).OnComplete([this] { isActive = true; });
}

void DialogChat::Hide() {
    // Reads and clears the flag in one step, so a second call during the slide out does nothing,
    // nor does a call before the panel has arrived.
    if (!std::exchange(isActive, false)) return;
    SlideTo(*gameObject, kParkedY, kSlideOutSeconds).OnComplete([this] {
        AdsUtil::GetInstance().DisplayBannerAds();
        SwitchOff();
    });
}

void DialogChat::HideImmediately() {
    // A slide still under way would overwrite the position set next, so it is stopped first.
    Tweens::Get().KillAllOf(*gameObject);
    gameObject->localPosition.y = kDismissedY;
    SwitchOff();
}

// isActive is not touched here; OnEnable clears it when the panel is next switched on.
void DialogChat::SwitchOff() {
    imgBackground->SetActive(false);
    gameObject->SetActive(false);
}

void DialogChat::ChangeTab(int tabId) {
    // While the panel is not active the exchange is not reached, so the tab is not even
    // remembered. Choosing the current tab again redraws nothing.
    if (isActive && std::exchange(currentTabId, tabId) != tabId) ShowCurrentTab();
}

void DialogChat::ShowCurrentTab() {
    const std::array<ui::Sprite*, 3> buttons{imgBtnEmotions, imgBtnSentences, imgBtnChat};
    const std::array<GameObject*, 3> pages{tabEmotions, tabSentences, tabChat};
    const std::array<std::string, 3> sprites{"tab_left", "tab_mid", "tab_right"};
    for (int id = 0; id < std::ssize(pages); ++id) {
        const bool isCurrent = id == currentTabId;
        // With tab 1 current the depths are -8, 3 and -6: the current button lies in front, and
        // the others keep distinct depths.
        buttons[id]->gameObject->depth = isCurrent ? kCurrentTabDepth : kFirstRestingDepth + id;
        buttons[id]->sprite = sprites[id] + (isCurrent ? "_selected" : "");
        pages[id]->SetActive(isCurrent);
    }
}

void DialogChat::EmotionClicked(int id) {
    if (!isActive || id < 0 || id >= std::ssize(emotionNames)) return;
    const std::string name(emotionNames[id]);
    gameBoardSFSController->ShowEmotion(MyOwnColour(), name);
    gameBoardSFSController->SendEmotion(name);
    Hide();
}

// The id is the number in the key, counted from 1 as in Start, whereas an emotion's id is an index
// from 0.
void DialogChat::SentenceClicked(int id) {
    gameBoardSFSController->ShowSentence(MyOwnColour(), SentenceKey(id), /*isDefinedMessage=*/true);
    gameBoardSFSController->SendDefinedSentence(SentenceKey(id));
    Hide();
}

void DialogChat::OnSubmit() {
    if (const std::string typed = TakeTypedLine(*chatInput); !typed.empty()) {
        // The filtered text is both logged and sent, so the player's own log shows what went out.
        const std::string text = GameUtil::GetInstance().FilterMessage(typed);
        const bool isRed = MyOwnColour() == MyColour::RED;
        AddChatLine(*textList, isRed ? player1Color : player2Color, ui::Localize("chat_me"), text);
        gameBoardSFSController->SendPlayerInputMessage(MyOwnColour(), text);
    }
    Hide();
}

void DialogChat::ReceivedInputMessage(const std::string& senderName, const std::string& message) {
    // The reverse of the choice in OnSubmit: if my seat is red, my lines take player1Color and
    // received ones player2Color.
    AddChatLine(*textList, MyOwnColour() == MyColour::RED ? player2Color : player1Color, senderName, message);
}

}  // namespace hangars

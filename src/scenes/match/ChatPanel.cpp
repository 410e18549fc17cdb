/*
 * Builds the chat panel of an online match around one DialogChat, which receives the tab clicks,
 * the submitted lines and the calls to hide. BuildChat adds that component first, because the page
 * builders store their sprites, labels and inputs in it and hand their buttons callbacks that
 * refer to it. Emotion and sentence cells instead pass their clicks to small components of their
 * own, which hold an ID and a pointer back to the chat. In a local game BuildChat returns before
 * it makes anything.
 */
#include "engine/Collider2D.h"
#include "game/match/chat/DialogChat.h"
#include "game/match/chat/DialogChatEmotions.h"
#include "game/match/chat/DialogChatSentences.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "scenes/match/ChatAndThrows.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr int kChatDepth = theme::kDimDepth - 10;  // Every dialog opens above it.
constexpr Vec2 kPanelSize{624, 488};
constexpr Vec2 kPageSize{584, 360};
constexpr int kSentenceCount = 10;
constexpr int kLongestLine = 60;

// The middle of a cell, when the page is cut into equal ones.
Vec2 Cell(int index, int columns, int count) {
    // Cells run along a row and then downwards; the factor (1, -1) puts row 0 at the top. The
    // count should be a multiple of the columns, since count / columns drops a remainder. Ten
    // cells in 2 columns give steps of 292 by 72, so index 0 lands at (-146, 144) and index 9 at
    // (146, -144).
    const glm::ivec2 place{index % columns, index / columns};
    const Vec2 step = kPageSize / Vec2(columns, count / columns);
    return Vec2(1, -1) * ((Vec2(place) + 0.5F) * step - kPageSize / 2.F);
}

void BuildTabs(GameObject& bar, DialogChat& chat) {
    // The click handler outlives this call, so it copies the member pointer `clicked` and refers
    // only to the chat.
    const auto tab = [&](const char* name, const char* text, float x, void (DialogChat::*clicked)()) {
        return theme::Tab(bar, name, {.text = text, .at = {x, 0}, .size = {168, 72}},
                          [&chat, clicked] { (chat.*clicked)(); })
            .background;
    };
    // The centres stand 168 apart, which is the width of a tab, so the three touch without
    // overlapping.
    chat.imgBtnEmotions = tab("TabEmotions", "chat_emotions", -208, &DialogChat::BtnTabEmotionsClicked);
    chat.imgBtnSentences = tab("TabSentences", "chat_sentences", -40, &DialogChat::BtnTabSentencesClicked);
    chat.imgBtnChat = tab("TabChat", "chat_typing", 128, &DialogChat::BtnTabChatClicked);
    theme::IconButton(bar, "BtnClose", {.icon = "icons/down", .at = {258, 0}, .size = 66},
                      [&chat] { chat.Hide(); });
}

void BuildEmotions(GameObject& page, DialogChat& chat) {
    constexpr int kCount = DialogChat::emotionNames.size();
    for (int id = 0; id < kCount; ++id) {
        ui::Sprite& face = theme::Sprite(page, "Emotion" + std::to_string(id),
                                         {.at = Cell(id, 8, kCount), .size = {68, 68}});
        auto& button = face.gameObject->Add<DialogChatEmotions>();
        button.dialogChat = &chat;
        // Counts from 0, and is also the face's index in imgEmotions.
        button.ID = id;
        // A column is 584 / 8 = 73 wide, so this area is larger than the face but stays clear of
        // its neighbours in the row.
        theme::Tappable(*face.gameObject, {72, 88}, [&button] { button.OnEmotionClicked(); });
        chat.imgEmotions.push_back(&face);
    }
}

void BuildSentences(GameObject& page, DialogChat& chat) {
    constexpr Vec2 kSize{284, 66};
    for (int id = 1; id <= kSentenceCount; ++id) {
        GameObject& card = theme::Card(page, "Sentence" + std::to_string(id),
                                       {.at = Cell(id - 1, 2, kSentenceCount), .size = kSize});
        auto& sentence = card.Add<DialogChatSentences>();
        sentence.dialogChat = &chat;
        // Counts from 1, unlike the emotions: sentence 1 has its label at lblSentences[0].
        sentence.ID = id;
        sentence.ImgBg = card.FindChild("Surface")->Get<ui::Sprite>();
        chat.lblSentences.push_back(
            &theme::Label(card, "Label", {.at = {0, 1}, .fontSize = 24, .width = kSize.x - 24}));

        // The card grows to 290 by 72 for taps, which still fits its cell of 292 by 72.
        ui::Button& button =
            theme::Tappable(card, kSize + 6.F, [&sentence] { sentence.OnSentencesClicked(); });
        button.onPress = [&sentence](bool isDown) {
            isDown ? sentence.OnSentencesPressed() : sentence.OnSentencesReleased();
        };
        button.onDrag = [&sentence] { sentence.OnSentencesDrag(); };
    }
}

void BuildTyping(GameObject& page, DialogChat& chat) {
    GameObject& card = theme::Card(page, "Log", {.at = {0, 44}, .size = {kPageSize.x, 268}});
    chat.textList = &theme::TextLog(card, "Lines", {.at = {-4, 1}, .size = {540, 244}});
    chat.chatBar = chat.textList->scrollBar;
    chat.player1Color = theme::kRed;
    chat.player2Color = theme::kBlue;

    const auto submit = [&chat] { chat.OnSubmit(); };
    chat.chatInput = &theme::TextField(
        page, "InputChat",
        {.hint = "chat_hint", .at = {-54, -142}, .size = {476, 72}, .characterLimit = kLongestLine}, submit);
    theme::Button(page, "BtnSend",
                  {.icon = "icons/send", .at = {244, -142}, .size = {96, 74}, .colour = theme::kOrange},
                  submit);
}

}  // namespace

void BuildChat(MatchScene& match) {
    if (!GameUtil::GetInstance().isOnline) return;

    GameObject& edge = theme::BottomEdge(match.dialogScreen, "ChatEdge");
    edge.depth = kChatDepth;
    GameObject& root = edge.CreateChild("DialogChat", {0, DialogChat::kParkedY});
    root.SetActive(false);
    auto& chat = root.Add<DialogChat>();
    // Must be set before an online match gets here, as the next line writes through it.
    chat.gameBoardSFSController = match.controller.gameBoardSFSController;
    match.hud.dialogChat = chat.gameBoardSFSController->dialogChat = &chat;

    // Light enough to follow the match through.
    chat.imgBackground = &theme::Dim(match.dialogScreen, "ChatBackground");
    chat.imgBackground->depth = kChatDepth - 1;
    chat.imgBackground->Get<DrawGroup>()->alpha = 0.5F;
    chat.imgBackground->Add<ui::Button>().onClick = [&chat] { chat.Hide(); };

    // The centre lies at y = 256, which leaves the lower edge 12 above the root's origin.
    GameObject& panel = theme::Panel(root, "Panel", {.at = {0, kPanelSize.y / 2 + 12}, .size = kPanelSize});
    panel.Add<Collider2D>(kPanelSize);
    BuildTabs(panel.CreateChild("Tabs", {0, kPanelSize.y / 2 - 56}), chat);
    // The pages share one spot below the tabs, so they cover one another if more than one is
    // switched on.
    const auto page = [&panel](const char* name) { return &panel.CreateChild(name, {0, -42}); };
    chat.tabEmotions = page("Emotions");
    chat.tabSentences = page("Sentences");
    chat.tabChat = page("Typing");
    BuildEmotions(*chat.tabEmotions, chat);
    BuildSentences(*chat.tabSentences, chat);
    BuildTyping(*chat.tabChat, chat);
}

}  // namespace hangars::scenes

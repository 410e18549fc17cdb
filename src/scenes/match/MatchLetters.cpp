#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/draw/Canvas.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Palette.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars::scenes {
namespace {

using Keys = std::vector<std::string_view>;

// Counts, coins, timers and ids.
constexpr std::u32string_view kFigures = U"0123456789,+-×:";
constexpr Colour kUnseen{1, 1, 1, 0};

const Keys kColourNames{"turn_red", "turn_yellow", "turn_blue", "turn_green"};
const Keys kSentences{"sentence_1", "sentence_2", "sentence_3", "sentence_4", "sentence_5",
                      "sentence_6", "sentence_7", "sentence_8", "sentence_9", "sentence_10"};
const Keys kTips{"tip_six",      "tip_jump",  "tip_capture",   "tip_fly",
                 "tip_take_off", "tip_exact", "tip_third_six", "tip_win"};

Keys Joined(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// What code writes on the match's labels in mid-play, by the labels' names.
struct LaterTexts {
    std::string_view label;
    Keys keys;
};
const std::vector<LaterTexts> kLaterTexts{
    {"LblPrompt",
     {"prompt_tap_die", "prompt_roll_again", "prompt_throw_die", "prompt_choose_plane", "prompt_computer"}},
    {"LblSeat", kColourNames},
    {"LblTitle",
     Joined({"result_wins", "result_finished", "result_all_home", "you_win", "you_lose", "you_draw"},
            kColourNames)},
    {"LblReason",
     {"no_move_opp", "no_move_me", "disconnected_opp", "disconnected_me", "resigned_opp", "resigned_me"}},
    {"LblMessage", {"draw_request", "draw_rejected", "resign_confirm"}},
    {"LblChatMsg", kSentences},
    {"LblChatMessage", kSentences},
    {"LblCoin", {"coin"}},
    {"LblMyCoins", {"coin"}},
    {"LblBetBase", {"bet_base"}},
    {"LblBetCommission", {"bet_charge"}},
    {"LblBetRatio", {"bet_ratio"}},
};

// The same for labels that are only made in mid-play: the board's toast, and the tips of the adverts'
// stand-in. They are bold and have room for their texts.
struct LaterLabel {
    float fontSize;
    Keys keys;
};
const std::vector<LaterLabel> kLaterLabels{
    {theme::kHeadingText, {"cannot_move", "r_36_back_home"}},
    {theme::kSmallText, kTips},
};

// Has the letters of every label of the match rasterised with its first frame, shown or not, in the size
// and weight that the label draws them: what it reads now, figures, and what code writes there later. The
// letters that the menu had went with it. They are made while the frame's art is gathered, before the page
// for that art is laid out, which takes far less memory than adding them after it.
class MatchLetters final : public Renderer {
public:
    void Draw(const DrawContext& context) override {
        if (std::exchange(isDone_, true)) return;
        ui::Localization& localization = ui::Localization::Get();
        for (const ui::Label* label : Scene::Get().FindAll<ui::Label>()) {
            label->PrepareLetters(context, label->Text());
            const float pixelSize = label->Layout().fontSize * context.pixelsPerUnit;
            for (const char32_t figure : kFigures) {
                context.canvas.DrawGlyph(figure, {label->weight, localization.hanStyle}, pixelSize, {},
                                         kUnseen);
            }
            for (const LaterTexts& later : kLaterTexts) {
                if (later.label != label->gameObject->name) continue;
                for (const std::string_view key : later.keys) {
                    label->PrepareLetters(context, localization.Text(key));
                }
            }
        }
        for (const LaterLabel& later : kLaterLabels) {
            const ui::TextStyle style{.fontSize = later.fontSize,
                                      .font = {FontWeight::Bold, localization.hanStyle}};
            for (const std::string_view key : later.keys) {
                ui::Label::PrepareLetters(context, localization.Text(key), style);
            }
        }
    }

private:
    bool isDone_ = false;
};

}  // namespace

void PrepareLetters(MatchScene& match) { match.hudScreen.CreateChild("MatchLetters").Add<MatchLetters>(); }

}  // namespace hangars::scenes

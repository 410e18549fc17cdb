/*
 * Builds the views for house adverts: a strip or a rectangle for a banner, and a full-screen card
 * that may make the player wait. Each picks its tip by the number in the platform's card. The card
 * is shared with the platform: the buttons call its close function, and Countdown reads its
 * remaining seconds every frame to decide when the finish button appears. The caller owns the
 * returned root and removes it.
 */
#include "scenes/overlay/AdvertCards.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/Collider2D.h"
#include "engine/Tween.h"
#include "scenes/theme/Theme.h"
#include "ui/Localization.h"

namespace hangars::scenes {
namespace {

struct Tip {
    const char* text;
    const char* picture;
};

constexpr std::array kTips = std::to_array<Tip>({
    {"tip_six", "dice_6"},
    {"tip_jump", "plane_blue"},
    {"tip_capture", "plane_red"},
    {"tip_fly", "plane_yellow"},
    {"tip_take_off", "dice_4"},
    {"tip_exact", "plane_green"},
    {"tip_third_six", "dice_6"},
    {"tip_win", "trophy"},
});

constexpr float kRectangleMargin = 16;
constexpr Vec2 kProgressSize{440, 24};
// The picture travels this far in kBobSeconds and takes as long to come back, so a full cycle
// lasts 2.2 seconds.
constexpr float kBobHeight = 14;
constexpr float kBobSeconds = 1.1F;

// Accepts any number and wraps it round the eight tips: 13 gives index 5, "tip_exact". The cast to
// an unsigned type comes before the remainder, so a negative number also lands inside the array;
// -1 gives index 7.
const Tip& TipNumber(int number) { return kTips[static_cast<std::size_t>(number) % kTips.size()]; }

void FillStrip(GameObject& root, const Tip& tip) {
    const float width = theme::ScreenSize().x;
    auto& backdrop = root.Add<ui::Box>();
    backdrop.size = {width, kBannerHeight};
    backdrop.colour = theme::kCream;
    // The line is 4 thick and centred 2 below the top, so it lies wholly inside the strip: its
    // centre is at 42 and its upper edge at 44, half of kBannerHeight.
    theme::Shape(
        root, "Edge",
        {.at = {0, kBannerHeight / 2 - 2}, .size = {width, 4}, .colour = theme::kCreamEdge, .radius = 0});

    theme::Sprite(root, "ImgTip", {.sprite = tip.picture, .at = {-268, -2}, .size = {60, 60}});
    theme::Label(root, "LblTip",
                 {.text = tip.text,
                  .at = {-224, -2},
                  .fontSize = theme::kSmallText,
                  .align = ui::Align::Left,
                  .width = 524,
                  .lines = 2});
    root.Add<Collider2D>(backdrop.size);
}

void FillRectangle(GameObject& root, const Tip& tip) {
    // The margin is taken off above and below, which leaves a panel 204 high in the 236 kept for
    // the banner. The collider has the panel's size and leaves the margin out.
    const Vec2 size{560, kRectangleBannerHeight - 2 * kRectangleMargin};
    GameObject& panel = theme::Panel(root, "Panel", {.size = size});
    theme::Sprite(panel, "ImgTip", {.sprite = tip.picture, .at = {-190, 0}, .size = {128, 128}});
    theme::Label(panel, "LblHeading",
                 {.text = "tip_heading",
                  .at = {-104, 62},
                  .fontSize = 28,
                  .colour = theme::kOrange,
                  .align = ui::Align::Left,
                  .width = 360});
    theme::Paragraph(panel, "LblTip", {.text = tip.text, .at = {76, 36}, .width = 360, .height = 120});
    root.Add<Collider2D>(size);
}

void AddTipPanel(GameObject& root, const Tip& tip) {
    GameObject& panel = theme::Panel(root, "Panel", {.at = {0, 60}, .size = {560, 560}});
    theme::Label(panel, "LblHeading",
                 {.text = "tip_heading",
                  .at = {0, 224},
                  .fontSize = theme::kTitleText,
                  .colour = theme::kOrange,
                  .width = 500});
    theme::Shape(panel, "Disc", {.at = {0, 46}, .size = {260, 260}, .colour = theme::kSkyBottom});
    // Starts half the bob below the centre of the disc, so the movement is even about it: from 39
    // up to 53 around 46. It ignores the time scale and goes on while the game is paused.
    GameObject& picture =
        *theme::Sprite(panel, "ImgTip",
                       {.sprite = tip.picture, .at = {0, 46 - kBobHeight / 2}, .size = {168, 168}})
             .gameObject;
    tween::MoveLocal(picture, picture.localPosition + Vec3{0, kBobHeight, 0}, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .IgnoreTimeScale();
    theme::Label(panel, "LblTip",
                 {.text = tip.text, .at = {0, -178}, .fontSize = 30, .width = 490, .lines = 3});
}

// Shows how long a video still runs, and gives way to the button when it has.
class Countdown final : public Component {
public:
    Countdown(std::shared_ptr<platform::FullScreenCard> card, GameObject& finishButton)
        : card_(std::move(card)), finishButton_(&finishButton) {}

    // Hides the finish button, which stands at the same place as this panel. Update brings it
    // back.
    void Awake() override {
        GameObject& panel = theme::Panel(*gameObject, "Panel", {.size = {560, 124}});
        label_ = &theme::Label(panel, "LblCountdown", {.at = {0, 22}, .width = 500});
        theme::Shape(panel, "Track", {.at = {0, -24}, .size = kProgressSize, .colour = theme::kCreamEdge});
        bar_ = &theme::Shape(panel, "Bar", {.at = {0, -24}, .size = kProgressSize, .colour = theme::kGreen});
        finishButton_->SetActive(false);
    }

    void Update() override {
        // The division needs a positive length, which holds because the countdown is added only to
        // cards with seconds above zero. With 7.5 of 30 seconds left the bar is 0.75 full and the
        // text says 8; rounding up keeps the text from saying 0 while time remains.
        bar_->fillAmount = 1 - card_->secondsLeft / card_->seconds;
        label_->SetText(ui::Localize("advert_reward_in", static_cast<int>(std::ceil(card_->secondsLeft))));
        if (card_->secondsLeft > 0) return;
        // The swap happens in one update, so the foot of the card is never empty and never shows
        // both.
        finishButton_->SetActive(true);
        gameObject->SetActive(false);
    }

private:
    std::shared_ptr<platform::FullScreenCard> card_;
    Ref<GameObject> finishButton_;
    Ref<ui::Label> label_;
    Ref<ui::Sprite> bar_;
};

}  // namespace

GameObject& BuildBanner(GameObject& parent, const std::shared_ptr<platform::BannerCard>& card) {
    const bool isStrip = card->size == platform::BannerSize::FullWidth;
    // Distance from the middle of the screen to the banner's centre when its outer edge touches
    // the screen's edge. On a screen 1280 high a strip sits at 596 and reaches 640; the bottom
    // position is the same with the sign turned.
    const float fromCentre = (theme::ScreenSize().y - (isStrip ? kBannerHeight : kRectangleBannerHeight)) / 2;
    GameObject& root =
        parent.CreateChild(isStrip ? "AdvertBanner" : "AdvertRectangle",
                           {0, card->position == platform::BannerPosition::Top ? fromCentre : -fromCentre});
    if (isStrip) {
        FillStrip(root, TipNumber(card->tip));
    } else {
        FillRectangle(root, TipNumber(card->tip));
    }
    return root;
}

GameObject& BuildFullScreenCard(GameObject& parent, const std::shared_ptr<platform::FullScreenCard>& card) {
    constexpr Vec2 kFoot{0, -330};
    const bool hasReward = card->seconds > 0;
    // Holds the shared pointer by value, so the card outlives the platform's own reference for as
    // long as a button can still call it.
    const auto close = [card] { card->close(); };

    GameObject& root = parent.CreateChild("AdvertFullScreen");
    root.Add<Collider2D>(theme::ScreenSize());
    theme::Sky(root);
    AddTipPanel(root, TipNumber(card->tip));
    theme::IconButton(root, "BtnCloseAdvert", {.icon = "icons/close", .at = theme::ScreenSize() / 2.F - 62.F},
                      close);

    ui::Button& finish = theme::Button(root, "BtnFinishAdvert",
                                       {.text = hasReward ? "advert_collect" : "btn_continue",
                                        .icon = hasReward ? "icons/gift" : "icons/play",
                                        .at = kFoot,
                                        .size = {380, 92},
                                        .colour = theme::kOrange},
                                       close);
    // Comes after the button because Countdown needs it to exist. A card without seconds gets no
    // countdown, and its button can be used at once.
    if (hasReward) root.CreateChild("Countdown", kFoot).Add<Countdown>(card, *finish.gameObject);
    return root;
}

}  // namespace hangars::scenes

/*
 * Makes the three banners and the plane explosion once, before they are needed, and gives the
 * controller a pointer to each. They wait at the parking positions of their classes, the banners
 * with an alpha of 0 and the explosion with its animator disabled. The explosion has no stored
 * art: each frame is a painter registered under a name, and the animator's state lists the same
 * names in the order of play. The banners hang under match.effects, but the explosion is a child
 * of the board and so shares its scale.
 */
#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/draw/Pictures.h"
#include "game/match/GameBoardMessageController.h"
#include "game/match/effects/PlaneExplodeController.h"
#include "scenes/board/Svg.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr Vec2 kBannerSize{340, 76};

constexpr int kExplosionFrames = 14;
constexpr float kExplosionSize = 144;
constexpr int kExplosionDepth = 5;  // Above the planes.
// An even number, so that large and small puffs still alternate where the ring closes.
constexpr int kPuffs = 8;

GameBoardMessageController& BuildBanner(GameObject& parent, std::string name, std::string text,
                                        std::string icon, Colour colour) {
    GameObject& object = parent.CreateChild(std::move(name), {GameBoardMessageController::kParkingX, 0});
    auto& banner = object.Add<GameBoardMessageController>();
    banner.picture = &object.Add<DrawGroup>();
    banner.picture->alpha = 0;

    theme::Shape(object, "Shadow",
                 {.at = {0, -6}, .size = kBannerSize, .colour = theme::kInk.WithAlpha(0.25F)});
    theme::Shape(object, "Rim", {.size = kBannerSize});
    theme::Shape(object, "Face", {.size = kBannerSize - Vec2(10), .colour = colour});
    // The icon spans -144 to -92 and the label, 224 wide around 28, begins at -84, which leaves 8
    // units between them. A wider icon needs a narrower label.
    theme::Sprite(object, "Icon",
                  {.sprite = std::move(icon), .at = {52 - kBannerSize.x / 2, 0}, .size = {52, 52}});
    theme::Label(object, "Label",
                 {.text = std::move(text),
                  .at = {28, 0},
                  .fontSize = theme::kHeadingText,
                  .colour = theme::kWhite,
                  .width = kBannerSize.x - 116});
    return banner;
}

// A flash, then a ring of fire that turns to smoke and shrinks away, with sparks ahead of it. At t = 1 the
// picture is empty.
std::string PaintExplosion(float t) {
    // Starting the ease at 0.1 gives the first frame a ring already: 1 - 0.9³ is about 0.27, so
    // the puffs begin some 11 units from the centre and end at 42.
    const float spread = Eased(Ease::OutCubic, 0.1F + 0.9F * t);
    const float left = 1 - t;
    // The fire has turned fully to smoke at t = 0.625, where 1.6 * t reaches 1.
    const Colour smoke = Lerp(theme::kOrange, theme::kSoftInk, std::min(1.F, 1.6F * t));

    Svg svg(kExplosionSize);
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float angle = 360.F * static_cast<float>(puff) / kPuffs;
        const float size = puff % 2 == 0 ? 1 : 0.8F;
        // The root lets the puffs shrink late: at t = 0.75 they still have half their radius,
        // while the sparks are down to a quarter.
        svg.Circle(Rotated({42 * spread * size, 0}, angle), 23 * size * std::sqrt(left),
                   {.fill = smoke, .stroke = theme::kWhite.WithAlpha(left), .width = 2});
        // Half a step of 22.5 degrees puts each spark between two puffs. At most 66 + 5 = 71 units
        // from the centre, it stays within the picture's half size of 72.
        svg.Circle(Rotated({66 * spread, 0}, angle + 180.F / kPuffs), 5 * left, {.fill = theme::kGold});
    }
    // The flash starts at 0.71 of its size, peaks near t = 0.19 and is gone from about t = 0.58.
    // Rounding can leave the sine of pi just below zero, so the radii are clamped.
    const float fire = std::sin(kPi * std::min(1.F, 0.25F + 1.3F * t));
    svg.Circle({0, 0}, 30 * std::max(0.F, fire), {.fill = theme::kGold});
    svg.Circle({0, 0}, 18 * std::max(0.F, fire), {.fill = theme::kWhite});
    return svg.Finish();
}

PlaneExplodeController& BuildExplosion(GameObject& board) {
    Animator::State state{.name = PlaneExplodeController::kState};
    for (int frame = 0; frame < kExplosionFrames; ++frame) {
        // Dividing by 13 for 14 frames makes the last one exactly t = 1, so the animation ends on
        // the empty picture.
        const float t = static_cast<float>(frame) / (kExplosionFrames - 1);
        state.frames.push_back(state.name + std::to_string(frame));
        Pictures::Get().AddPainter(state.frames.back(), [t] { return PaintExplosion(t); });
    }

    GameObject& object = board.CreateChild("PlaneExplode", {PlaneExplodeController::kParkingX, 0});
    object.depth = kExplosionDepth;
    auto& explosion = object.Add<PlaneExplodeController>();
    explosion.animator = &object.Add<Animator>();
    explosion.animator->states = {std::move(state)};
    explosion.animator->SetEnabled(false);
    return explosion;
}

}  // namespace

void BuildEffects(MatchScene& match) {
    GameBoardController& controller = match.controller;
    GameObject& parent = match.effects;
    controller.msgBonusRoll =
        &BuildBanner(parent, "MsgBonusRoll", "banner_bonus_roll", "dice_6", theme::kOrange);
    controller.msgRolled6x3 =
        &BuildBanner(parent, "MsgRolled6x3", "banner_three_sixes", "icons/warning", theme::kRed);
    controller.msgRolledAgain =
        &BuildBanner(parent, "MsgRolledAgain", "banner_roll_again", "icons/refresh", theme::kBlue);
    controller.planeExplode = &BuildExplosion(match.board);
}

}  // namespace hangars::scenes

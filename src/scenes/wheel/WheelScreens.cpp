/*
 * Builds the two templates of the wheel, which are laid over each other and must line up. Each
 * puts a Stage at WheelHubHeight, so positions on it are measured from the hub and the slices of
 * one screen fall into the frame of the other. Screens taller than the design height are handled
 * by SpareHeight, of which fractions move the hub, sign, button and bunting. The builders add the
 * game component first, then create the parts and store them in its fields, and the buttons call
 * back into that component.
 */
#include "scenes/wheel/WheelScreens.h"

#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Screen.h"
#include "game/wheel/LuckyWheelSFSController.h"
#include "game/wheel/RewardIns.h"
#include "game/wheel/UILuckyWheelScene.h"
#include "game/wheel/UISpinningWheel.h"
#include "game/wheel/UpdateCoinTextEffect.h"
#include "scenes/common/Motion.h"
#include "scenes/theme/Theme.h"
#include "ui/Localization.h"

namespace hangars::scenes {
namespace {

// From the hub.
constexpr float kFaceRadius = 236;
// The face ends 236 from the hub, so the pointer's position is 36 beyond its edge.
constexpr float kPointerHeight = 272;
constexpr float kGroundHeight = -220;
constexpr float kSignHeight = -352;
constexpr float kButtonHeight = -470;

constexpr float kRoomForExtras = 360;
constexpr Vec2 kFaceSize{2 * kFaceRadius, 2 * kFaceRadius};
constexpr Colour kGrass = Colour::Hex(0x58C27D);  // Where the picture of the ground ends.

// Zero on a screen of exactly the design height, where the plain constants above hold as they
// stand.
float SpareHeight() { return theme::ScreenSize().y - Screen::kDesignHeight; }

// Turns its object for as long as it is switched on.
class TweenAngle : public ui::LoopingTween {
    // Just the z of the tween counts, which is why KeepTurning sets nothing but to.z.
    void Apply(Vec3 value) override { gameObject->localAngle = value.z; }
};

// Writes the server's number of spins into its label as soon as it is known, and again on every visit, in
// the language of the day.
class SpinsPerDay : public Component {
public:
    // Forgetting the last number makes the next Update write the label again even if the count is
    // unchanged. That is how a change of language gets through.
    void OnEnable() override { shown_ = -1; }
    void Update() override {
        const int spins = LuckyWheelSFSController::SpinsPerDay();
        if (spins == shown_) return;
        shown_ = spins;
        // Stays empty for zero or less, so the sign shows no line until there is a real count.
        std::string text;
        if (spins == 1) text = ui::Localize("wheel_spin_a_day");
        if (spins > 1) text = ui::Localize("wheel_spins_a_day", spins);
        // Needs a Label on the same object, as BuildSign arranges.
        gameObject->Get<ui::Label>()->SetText(text);
    }

private:
    int shown_ = -1;
};

// Turns clockwise by one full circle per loop, so the end of a loop meets its start without a
// jump. At 6 degrees a second a loop takes 60 seconds, at 360 it takes one. The speed is a divisor
// and must be above zero.
void KeepTurning(GameObject& object, float degreesASecond) {
    auto& turn = object.Add<TweenAngle>();
    turn.to.z = -360;
    turn.duration = 360 / degreesASecond;
}

GameObject& CreateScreenRoot(GameObject& parent) {
    GameObject& root = parent.CreateChild("Screen");
    root.Add<DrawGroup>();
    return root;
}

// A tall screen has room for balloons over the wheel and for the four planes at its foot.
void FillSpareHeight(GameObject& stage) {
    struct Balloon {
        Vec2 at;
        Colour colour;
        float swaySeconds;
    };
    // The four periods differ, so that the balloons do not sway in step.
    constexpr Balloon kBalloons[] = {{{-262, 236}, theme::kGreen, 2.3F},
                                     {{-196, 276}, theme::kYellow, 1.9F},
                                     {{262, 240}, theme::kBlue, 2.1F},
                                     {{198, 282}, theme::kRed, 2.6F}};
    for (const auto& [at, colour, swaySeconds] : kBalloons) {
        GameObject& balloon = *theme::Sprite(stage, "Balloon", {"wheel/balloon", at, {}, colour}).gameObject;
        // A child, so that it sways with its balloon, and a sprite of its own, so that it is not
        // given the balloon's colour.
        theme::Sprite(balloon, "Gloss", {.sprite = "wheel/balloon_gloss"});
        Sway<ui::TweenPosition>(balloon, {at, 0}, {at + Vec2(0, 14), 0}, swaySeconds);
    }

    // 76 above the bottom edge of the screen. The edge lies half a screen below the centre, and
    // taking off the hub's height turns that into a position on the stage.
    const float parkingHeight = 76 - theme::ScreenSize().y / 2 - WheelHubHeight();
    // The planes stand at -225, -75, 75 and 225. The square lifts the outer two by 33.75 and the
    // inner two by 3.75, and the angles run from -22.5 to 22.5 degrees.
    float x = -225;
    for (const char* plane : {"plane_red", "plane_yellow", "plane_blue", "plane_green"}) {
        // In an arc, with their noses towards the wheel.
        theme::Sprite(stage, "Plane", {plane, {x, parkingHeight + x * x / 1500}, {96, 96}})
            .gameObject->localAngle = x / 10;
        x += 150;
    }
}

void BuildScenery(GameObject& stage) {
    const Vec2 screen = theme::ScreenSize();
    KeepTurning(*theme::Sprite(stage, "Rays", {.sprite = "wheel/rays", .size = {1200, 1200}}).gameObject, 6);

    // Follows the top edge, but not quite as fast. With 100 units to spare the hub sinks by 10 and
    // the bunting rises 50 from it, so it gains 40 on the screen while the edge gains 50.
    const float buntingHeight = 244 + SpareHeight() * 0.5F;
    theme::Sprite(stage, "Bunting", {"wheel/bunting", {0, buntingHeight}, {screen.x, 130}});

    // Hangs from its top edge at -330 and is as tall as the screen, so it reaches past the bottom
    // at any height. The hills, 180 high around -242, end at -332: the overlap of 2 leaves no gap,
    // and the grass begins in the colour in which the picture ends.
    auto& grass = stage.CreateChild("Grass", {0, kGroundHeight - 110}).Add<ui::Box>();
    grass.size = screen;
    grass.pivot.y = 1;
    grass.colour = kGrass;
    grass.bottomColour = Colour::Hex(0x1E8A56);
    theme::Sprite(stage, "Hills", {"wheel/hills", {0, kGroundHeight - 22}, {screen.x, 180}});
    if (SpareHeight() >= kRoomForExtras) FillSpareHeight(stage);
}

void BuildFrame(GameObject& stage) {
    theme::Sprite(stage, "Stand", {.sprite = "wheel/stand", .at = {0, -240}});
    theme::Sprite(stage, "CoinsLeft", {"coin_pack_4", {-234, -246}, {128, 128}});
    theme::Sprite(stage, "GiftRight", {"gift", {236, -248}, {104, 104}});
    theme::Sprite(stage, "Rim", {.sprite = "wheel/rim"});
    stage.CreateChild("Bulbs").Add<Animator>().states = {{.name = "Chase",
                                                          .frames = {"wheel/bulbs_1", "wheel/bulbs_2"},
                                                          .secondsPerFrame = 0.45F,
                                                          .loops = true}};
    // BuildSpinningWheel puts the same picture in the same place, so the frame has a middle even
    // while that screen is not there.
    theme::Sprite(stage, "BareHub", {.sprite = "wheel/hub"});
}

// Returns just the status label, because the line with the spins per day keeps itself up to date.
ui::Label& BuildSign(GameObject& stage) {
    constexpr Vec2 kSize{560, 112};
    GameObject& sign = theme::Panel(stage, "Sign", {{0, kSignHeight - SpareHeight() * 0.05F}, kSize});
    theme::Label(sign, "LblSpinsPerDay",
                 {.at = {0, -28}, .fontSize = theme::kSmallText, .colour = theme::kSoftInk, .width = 520})
        .gameObject->Add<SpinsPerDay>();
    return theme::Label(sign, "LblStatus", {.at = {0, 16}, .fontSize = theme::kHeadingText, .width = 520});
}

// Makes one slice with its parts in their starting positions. No share of the circle, angle or
// quantity is set here; the parts are handed to RewardIns through its fields.
GameObject& BuildSlice(GameObject& parent) {
    constexpr float kTextStart = 62;
    constexpr float kTextLength = 112;

    GameObject& root = parent.CreateChild("Slice");
    auto& slice = root.Add<RewardIns>();
    // The picture is the whole face, centred on the hub. The radial fill is what can cut it down
    // to a sector.
    slice._Image = &theme::Sprite(root, "Image", {.sprite = "wheel/face", .size = kFaceSize});
    slice._Image->fill = ui::Sprite::Fill::Radial;

    // Both edges, because each slice is drawn over half of its neighbour's line.
    const auto edge = [&root](std::string name) {
        auto& line = theme::Sprite(root, std::move(name), {.sprite = "wheel/spoke"});
        // The spoke begins at the hub instead of being centred on it, so turning it swings it
        // round the hub.
        line.pivot.y = 0;
        return line.gameObject;
    };
    edge("NearEdge");
    slice.farEdge = edge("FarEdge");

    slice._Text = &theme::Label(
        root, "LblQuantity",
        {.fontSize = 44, .colour = theme::kWhite, .align = ui::Align::Right, .width = kTextLength});
    // Puts the pivot on the hub, 62 units before the text, so that the label turns round the hub.
    // The text then runs from 62 to 174, and the coin, 44 wide around 203, from 181 to 225, still
    // inside the face's radius of 236.
    slice._Text->pivot.x = -kTextStart / kTextLength;
    // A label that points up at the pointer is itself turned by 90 degrees, so the -90 makes the
    // coin stand upright there.
    theme::Sprite(*slice._Text->gameObject, "Coin", {"coin", {203, 0}, {44, 44}}).gameObject->localAngle =
        -90;
    return root;
}

// Covers the wheel and its button, and leaves the way back free.
GameObject& BuildBlock(GameObject& stage) {
    GameObject& block = stage.CreateChild("BlockImage");
    // Starts switched off; the wheel gets hold of it as BlockImage.
    block.SetActive(false);
    auto& cover = block.Add<Collider2D>(Vec2(Screen::kDesignWidth, 800));
    // With its height of 800 the cover reaches from 280 above the hub to 520 below it. At the
    // design height the lower edge of the button is at 518 below.
    cover.centre.y = -120;
    KeepTurning(*theme::Sprite(block, "Ring", {.sprite = "wheel/waiting"}).gameObject, 360);
    return block;
}

}  // namespace

// The hub sinks by a tenth of the spare height: 64 at the design height, 28 with 360 to spare. The
// coin fountains of the front screen rely on it too, so a change here moves them along.
float WheelHubHeight() { return 64 - SpareHeight() * 0.1F; }

GameObject& BuildFairground(GameObject& parent) {
    GameObject& root = CreateScreenRoot(parent);
    auto& screen = root.Add<UILuckyWheelScene>();

    GameObject& stage = root.CreateChild("Stage", {0, WheelHubHeight()});
    BuildScenery(stage);
    BuildFrame(stage);
    screen.lblStatus = &BuildSign(stage);

    // A child of the root and not of the stage, so the header does not move with the hub.
    const theme::PageParts page = theme::Page(root, "Page", {.title = "wheel_title", .hasCoinBadge = true});
    page.back.onClick = [&screen] { screen.OnClickBack(); };
    screen.lblCoin = page.coins;
    screen.coinEffect = &AddCounter<UpdateCoinTextEffect>(*page.coins);
    return root;
}

GameObject& BuildSpinningWheel(GameObject& parent) {
    GameObject& root = CreateScreenRoot(parent);
    auto& wheel = root.Add<UISpinningWheel>();
    // Handed over as a function, so there are no slices until the wheel calls it.
    wheel.RewardIns = BuildSlice;
    wheel.Color1 = theme::kRed;
    wheel.Color2 = theme::kBlue;
    wheel.Color3 = theme::kOrange;
    wheel.Color4 = theme::kGreen;

    GameObject& stage = root.CreateChild("Stage", {0, WheelHubHeight()});
    // What hangs below this point turns with the wheel. Sheen, hub and pointer are its siblings
    // and stay still.
    wheel.SpinningPoint = &stage.CreateChild("SpinningPoint");
    wheel.RewardRoot = &wheel.SpinningPoint->CreateChild("RewardRoot");
    theme::Sprite(stage, "Sheen", {.sprite = "wheel/sheen"});
    theme::Sprite(stage, "Hub", {.sprite = "wheel/hub"});
    wheel.HandleObject =
        theme::Sprite(stage, "Pointer", {.sprite = "wheel/pointer", .at = {0, kPointerHeight}}).gameObject;

    // The button sinks faster than the sign, by 0.09 of the spare height against 0.05, so the gap
    // between them grows on tall screens: from 118 to 126 with 200 to spare.
    wheel.btnSpin = &theme::Button(stage, "BtnSpin",
                                   {.text = "wheel_spin",
                                    .icon = "icons/wheel",
                                    .at = {0, kButtonHeight - SpareHeight() * 0.09F},
                                    .size = {360, 96},
                                    .colour = theme::kOrange,
                                    .fontSize = theme::kTitleText},
                                   [&wheel] { wheel.OnClickSpin(); });
    wheel.BlockImage = &BuildBlock(stage);
    return root;
}

}  // namespace hangars::scenes

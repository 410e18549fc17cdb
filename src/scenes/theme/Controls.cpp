/*
 * Builds controls by stacking shapes, an optional icon and a caption under one object that carries
 * a collider and a button, toggle or text input. How a control reacts is left to closures stored
 * on that component: showLook for hover, press and disabling, showValue for on and off, showFocus
 * for a text field. They hold references to sprites built beside them, so those sprites must live
 * as long as the component. Button draws its own press, while Tappable, Tab, Switch and Choice
 * share AddTappable; AddContent lays out icon and caption for Button, Tab and Choice.
 */
#include "scenes/theme/Controls.h"

#include "engine/Collider2D.h"
#include "engine/Tween.h"

namespace hangars::theme {
namespace {

using Look = ui::Button::Look;

constexpr float kLipHeight = 7;
// Less than the lip's height, so 2 units of lip still show under a pressed face.
constexpr float kSinkDepth = 5;
constexpr float kRimWidth = 2;
// Also serves as a mark: AddTappable restores an object's alpha when it finds exactly this value.
constexpr float kDisabledAlpha = 0.45F;
constexpr float kRowHeight = 72;
constexpr float kIconGap = 10;
constexpr Colour kGreyedOut = Colour::Hex(0xB4C0CC);

// Yellow is not among them, so a yellow button gets no rim.
bool IsPale(Colour colour) { return colour == kCream || colour == kWhite || colour == kSand; }

Colour LipOf(Colour colour) {
    if (IsPale(colour)) return Lerp(kCreamEdge, kInk, 0.06F);
    return colour * Colour{0.77F, 0.75F, 0.78F};
}

// Draws nothing. Keeps an icon and a caption centred as one, whatever the caption comes to say: it has its
// turn just before the two are drawn.
class IconBesideCaption : public Renderer {
public:
    // Takes the icon and caption as they are at this moment, so both must be set on the button
    // first, and a caption assigned to the button later is not followed.
    explicit IconBesideCaption(const ui::Button& button) : icon_(button.icon), caption_(button.caption) {}

    void Draw(const DrawContext& /*context*/) override {
        const float textWidth = caption_->PrintedSize().x;
        // A text 100 wide beside an icon of 39 puts the icon at -55 and the caption at 24.5:
        // together they span -74.5 to 74.5 with a gap of 10. Without text the icon stands in the
        // middle.
        icon_->gameObject->localPosition.x = textWidth > 0 ? -(textWidth + kIconGap) / 2 : 0;
        caption_->gameObject->localPosition.x = (icon_->size.x + kIconGap) / 2;
    }

private:
    Ref<ui::Sprite> icon_;
    Ref<ui::Label> caption_;
};

// The white icons take the colour of the text; other art keeps its own.
Colour IconTint(const std::string& icon, Colour ink) { return icon.starts_with("icons/") ? ink : kWhite; }

struct Content {
    std::string text;
    std::string icon;
    // The whole surface; AddContent takes the margins off itself.
    Vec2 room{0, 0};
    float fontSize = 0;
    Colour ink;
};

void AddContent(ui::Button& button, GameObject& surface, const Content& content) {
    GameObject& holder = surface.CreateChild("Content");
    // The margin depends on the shape. A face of 260 by 73 loses min(29.2, 36.4) and leaves 230.8
    // for the content; a square one loses 14% of its width.
    float width = content.room.x - std::min(content.room.y * 0.4F, content.room.x * 0.14F);
    if (!content.icon.empty()) {
        const float side =
            content.text.empty() ? std::min(content.room.x, content.room.y) * 0.58F : content.fontSize * 1.3F;
        button.icon = &Sprite(
            holder, "Icon",
            {.sprite = content.icon, .size = {side, side}, .colour = IconTint(content.icon, content.ink)});
        // Label takes a width of 0 as no limit, so the caption keeps at least the icon's side. An
        // icon button of 76 has 65.36 - 44.08 - 10 = 11.28 left and gets 44.08.
        width = std::max(width - side - kIconGap, side);
    }
    button.caption =
        &Label(holder, "Label",
               {.text = content.text, .fontSize = content.fontSize, .colour = content.ink, .width = width});
    if (button.icon) holder.Add<IconBesideCaption>(button);
}

// `atRest` is the scale the object was given from outside, `shown` the one that showLook last
// wrote. Comparing the two tells an outside change from its own.
struct Scales {
    Vec3 atRest{1, 1, 1};
    Vec3 shown{1, 1, 1};
};

// Grows a little under the mouse and dips under a press, around whatever scale the object has been given.
template <class Kind>
Kind& AddTappable(GameObject& object, Vec2 size, Action onClick, float give) {
    object.Add<Collider2D>(size);
    auto& button = object.Add<Kind>();
    button.onClick = std::move(onClick);
    // The scales sit behind a shared pointer so that they outlast this call, can be changed from a
    // const closure and stay common to its copies.
    button.showLook = [&object, give, scale = std::make_shared<Scales>()](Look look) {
        // A scale other than the last one shown was set by someone else and becomes the new
        // resting scale. The first look picks up a scale set before it in the same way.
        if (object.localScale != scale->shown) scale->atRest = object.localScale;
        // A give of 0.08 shows 0.92 of the resting scale when pressed and 1.04 when hovered.
        const float factor = look == Look::Pressed ? 1 - give : look == Look::Hovered ? 1 + give / 2 : 1;
        object.localScale = scale->shown = scale->atRest * Vec3(factor, factor, 1);

        auto* group = object.Get<DrawGroup>();
        if (look == Look::Disabled) {
            (group ? *group : object.Add<DrawGroup>()).alpha = kDisabledAlpha;
        } else if (group && group->alpha == kDisabledAlpha) {
            // An alpha with any other value belongs to a fade or another owner and is left as it
            // is.
            group->alpha = 1;
        }
    };
    return button;
}

}  // namespace

ui::Button& Button(GameObject& parent, std::string name, const ButtonOptions& options, Action onClick) {
    GameObject& object = parent.CreateChild(std::move(name), options.at);
    object.Add<Collider2D>(options.size);
    auto& button = object.Add<ui::Button>();
    button.onClick = std::move(onClick);

    // A pale button would melt into a panel, so its lip goes all the way round as a rim.
    const float rim = IsPale(options.colour) ? kRimWidth : 0;
    // A blue button of 260 by 80 has a face of 260 by 73, a cream one of 256 by 69.
    const Vec2 faceSize = options.size - Vec2(2 * rim, kLipHeight + 2 * rim);
    // Its size is still zero here; showLook sets it.
    auto& lip = Shape(object, "Lip", {.radius = options.radius});
    auto& face = Shape(object, "Face", {{0, 0}, faceSize, kWhite, options.radius - rim});
    button.background = &face;
    // Gloss and content are children of the face, so they sink with it. Swapping the sprite
    // afterwards keeps the corner scale that Shape worked out.
    auto& gloss = Shape(*face.gameObject, "Gloss", {{0, 0}, faceSize, kWhite, options.radius - rim});
    gloss.sprite = "theme/gloss";
    AddContent(button, *face.gameObject,
               {options.text, options.icon, faceSize, options.fontSize, InkOn(options.colour)});

    // Size and colour are copied because the options may be gone by the time a look changes. The
    // current alpha is read back each time, so one set from outside survives.
    button.showLook = [&lip, &face, rim, size = options.size, colour = options.colour](Look look) {
        const Colour base = look == Look::Disabled ? kGreyedOut : colour;
        lip.colour = LipOf(base).WithAlpha(lip.colour.a);
        face.colour = Lerp(base, kWhite, look == Look::Hovered ? 0.12F : 0).WithAlpha(face.colour.a);

        const float sunk = look == Look::Pressed ? kSinkDepth : 0;
        // Without a rim the lip stays put behind the face. With one its top has to come down with
        // the face: at a height of 80 a press lowers the lip's top from 40 to 35 and the face's
        // from 38 to 33, so the rim above stays 2 wide.
        const float aboveLip = rim > 0 ? sunk : kLipHeight;
        face.gameObject->localPosition.y = kLipHeight / 2 - sunk;
        lip.gameObject->localPosition.y = -aboveLip / 2;
        lip.size = size - Vec2(0, aboveLip);
    };
    // Needed once by hand, since it gives the lip its size and both shapes their place and colour.
    button.showLook(Look::Normal);
    return button;
}

// The background must be set, as Button, Tab, Switch and Choice do; Tappable leaves it unset.
GameObject& Face(const ui::Button& button) { return *button.background->gameObject; }

ui::Button& IconButton(GameObject& parent, std::string name, const IconButtonOptions& options,
                       Action onClick) {
    // The lip's height is added so that the face comes out square, and so round: 76 by 83 leaves
    // 76 by 76.
    auto& button = Button(parent, std::move(name),
                          {.icon = options.icon,
                           .at = options.at,
                           .size = {options.size, options.size + kLipHeight},
                           .colour = options.colour},
                          std::move(onClick));
    if (!options.text.empty()) {
        // Hangs on the button and not on its face, so it stays still during a press. It takes the
        // place of the empty caption inside the face, so that later changes through `caption`
        // reach the visible text.
        button.caption = &Label(*button.gameObject, "Caption",
                                {.text = options.text,
                                 .at = {0, -options.size / 2 - 22},
                                 .fontSize = kSmallText,
                                 .width = options.size + 60});
    }
    return button;
}

ui::Button& Tappable(GameObject& object, Vec2 size, Action onClick) {
    // The edges of anything move by about this many units.
    constexpr float kTravel = 4;
    // An object 400 wide gets a give of 8 / 400 = 0.02, which moves each side edge by 4 when
    // pressed. Below 100 units the give stays at 0.08.
    return AddTappable<ui::Button>(object, size, std::move(onClick),
                                   2 * kTravel / std::max({size.x, size.y, 100.F}));
}

ui::Button& HelpButton(GameObject& parent, std::string name, Vec2 at, Action onClick) {
    GameObject& rim = *Shape(parent, std::move(name), {at, {40, 40}}).gameObject;
    Shape(rim, "Disc", {{0, 0}, {34, 34}, kBlue});
    Label(rim, "Mark", {.literal = "?", .colour = kWhite});
    return Tappable(rim, {60, 60}, std::move(onClick));
}

ui::Button& Tab(GameObject& parent, std::string name, const TabOptions& options, Action onClick) {
    auto& background = Sprite(parent, std::move(name), {options.sprite, options.at, options.size});
    // With no give the scale holds still, and AddTappable adds just the fading of a disabled tab.
    auto& tab = AddTappable<ui::Button>(*background.gameObject, options.size, std::move(onClick), 0);
    tab.background = &background;
    AddContent(tab, *background.gameObject, {options.text, options.icon, options.size, kBodyText, kInk});
    return tab;
}

ui::Toggle& Switch(GameObject& parent, std::string name, const SwitchOptions& options, Action onClick) {
    constexpr Vec2 kTrackSize{88, 48};
    constexpr float kKnobTravel = 20;
    constexpr float kSlideSeconds = 0.12F;
    constexpr float kIconSide = 40;

    GameObject& row = parent.CreateChild(std::move(name), options.at);
    auto& toggle = AddTappable<ui::Toggle>(row, {options.width, kRowHeight}, std::move(onClick), 0);
    float left = -options.width / 2;
    if (!options.icon.empty()) {
        toggle.icon = &Sprite(
            row, "Icon",
            {options.icon, {left + kIconSide / 2, 0}, {kIconSide, kIconSide}, IconTint(options.icon, kBlue)});
        left += kIconSide + 16;
    }
    // With an icon and a width of 480 the caption starts at -184 and the track at 152, which
    // leaves the caption 152 + 184 - 10 = 326.
    const float trackLeft = options.width / 2 - kTrackSize.x;
    toggle.caption = &Label(row, "Label",
                            {.text = options.text,
                             .at = {left, 0},
                             .align = ui::Align::Left,
                             .width = trackLeft - left - kIconGap});

    auto& track = Shape(row, "Track", {{trackLeft + kTrackSize.x / 2, 0}, kTrackSize, kGreyedOut});
    // Track and knob are built as showValue(false) would leave them, since it is not called here.
    GameObject& knob = *Shape(*track.gameObject, "Knob", {{-kKnobTravel, 0}, {38, 38}}).gameObject;
    toggle.background = &track;
    toggle.showValue = [&track, &knob](bool isOn) {
        track.colour = isOn ? kGreen : kGreyedOut;
        // While the row is hidden the knob is given no time to slide, so a value set before the
        // page opens is in place when it shows.
        tween::MoveLocal(knob, {isOn ? kKnobTravel : -kKnobTravel, 0, 0},
                         knob.ActiveInHierarchy() ? kSlideSeconds : 0)
            .SetEase(Ease::OutQuad)
            .IgnoreTimeScale()
            .Replacing();
    };
    return toggle;
}

ui::Toggle& Choice(GameObject& parent, std::string name, const ChoiceOptions& options, Action onClick) {
    constexpr float kRadius = 22;
    auto& edge = Shape(parent, std::move(name), {options.at, options.size, kWhite, kRadius});
    auto& toggle = AddTappable<ui::Toggle>(*edge.gameObject, options.size, std::move(onClick), 0.04F);
    toggle.SetGroup(options.group);
    toggle.background =
        &Shape(*edge.gameObject, "Face", {{0, 1}, options.size - Vec2(4, 6), kWhite, kRadius - 2});
    // Must come after the background is set, because Face() reads it.
    AddContent(toggle, Face(toggle), {options.text, options.icon, options.size, options.fontSize, kSoftInk});

    toggle.showValue = [&toggle, &edge, colour = options.colour](bool isOn) {
        const Colour ink = isOn ? InkOn(colour) : kSoftInk;
        edge.colour = isOn ? LipOf(colour) : kCreamEdge;
        toggle.background->colour = isOn ? colour : kWhite;
        toggle.caption->colour = ink;
        // The icon is optional, the caption is not. The tint is worked out from the sprite of the
        // moment, so a picture swapped later is judged by its own name.
        if (toggle.icon) toggle.icon->colour = IconTint(toggle.icon->sprite, ink);
    };
    toggle.showValue(false);
    return toggle;
}

ui::TextInput& TextField(GameObject& parent, std::string name, const TextFieldOptions& options,
                         Action onSubmit) {
    constexpr float kRadius = 20;
    constexpr float kPadding = 20;
    auto& edge = Shape(parent, std::move(name), {options.at, options.size, kCreamEdge, kRadius});
    GameObject& field = *edge.gameObject;
    Shape(field, "Surface", {{0, 0}, options.size - Vec2(6, 6), kWhite, kRadius - 3});
    field.Add<Collider2D>(options.size);

    const float width = options.size.x - 2 * kPadding;
    // A field 400 wide leaves 360 for text, so left-aligned text starts at -180, centred text is
    // at 0 and right-aligned text ends at 180.
    LabelOptions text{.at = {width * (ui::ShareBefore(options.align) - 0.5F), 0},
                      .fontSize = options.fontSize,
                      .align = options.align,
                      .width = width};
    auto& input = field.Add<ui::TextInput>();
    input.label = &Label(field, "Text", text);
    // The same options go on to the hint, so that it lies exactly where the typed text will
    // appear.
    text.text = options.hint;
    text.colour = kSoftInk.WithAlpha(0.75F);
    text.weight = FontWeight::Regular;
    input.placeholder = Label(field, "Hint", text).gameObject;

    input.characterLimit = options.characterLimit;
    input.takesDigitsOnly = options.takesDigitsOnly;
    input.onSubmit = std::move(onSubmit);
    input.showFocus = [&edge](bool isFocused) { edge.colour = isFocused ? kBlue : kCreamEdge; };
    return input;
}

}  // namespace hangars::theme

/*
 * Lays out the sky, pages, dialogs and lists in design units, with y upwards and the origin at the
 * screen's centre. Positions are worked out once, from the screen size at the time of the call,
 * and nothing here moves them if that size changes later. Page splits the height into header, body
 * and bottom strip, Dialog into header and body, and both hand back the pieces for the caller to
 * fill. Dim is a Cover with a shade added, and TextLog a ScrollList with one growing paragraph in
 * it. Covers and dialogs come back switched off, so the caller has to activate them.
 */
#include "scenes/theme/Frames.h"

#include "engine/Collider2D.h"
#include "engine/Screen.h"

namespace hangars::theme {
namespace {

constexpr float kHeaderHeight = 112;
constexpr float kPageMargin = 24;
constexpr float kDialogHeaderHeight = 92;
constexpr Vec2 kDialogPadding{28, 20};

// Enough to stay over the screen while a page slides or is shifted.
Vec2 Oversize() { return ScreenSize() * 3.F; }

// Tall phones have a camera at the top and a gesture bar at the bottom, and pages lower their bottom strip.
bool IsTall() { return ScreenSize().y > Screen::kDesignHeight + 1; }
// Grows with the extra height and stops at 24: a screen of 960 gives 0, one of 1080 gives 15, and
// from 1152 on it is 24.
float TopInset() { return std::min(24.F, (ScreenSize().y - Screen::kDesignHeight) / 8); }
float BottomInset() { return IsTall() ? 36 : 0; }

ui::TweenPosition& Cloud(GameObject& sky, int index, int count) {
    // Multiples of the golden ratio scatter evenly, and leave the game's random numbers alone.
    const auto scatter = [index](float seed) {
        // With a seed of 0.3, indices 0, 1 and 2 give 0.3, 0.918 and 0.536. The same index gives
        // the same cloud each time.
        return std::fmod(seed + static_cast<float>(index) * 0.618F, 1.F);
    };
    const Vec2 screen = ScreenSize();
    // White titles need a clear sky behind them.
    const float highest = screen.y / 2 - TopInset() - kHeaderHeight - 40;
    // Dividing by the count and not by one less keeps the last cloud off the bottom edge: on a
    // screen of 960, six clouds run from 328 down to about -345.
    const float y = Lerp(highest, -screen.y / 2, static_cast<float>(index) / static_cast<float>(count));
    const Vec2 size{280, 126};

    GameObject& cloud =
        *Sprite(sky, "Cloud",
                {index % 2 == 0 ? "theme/cloud_1" : "theme/cloud_2", {0, y}, size, kWhite.WithAlpha(0.7F)})
             .gameObject;
    const float scale = Lerp(0.55F, 1.F, scatter(0.3F));
    cloud.localScale = {scale, scale, 1};
    auto& drift = cloud.Add<ui::TweenPosition>();
    // Half the screen plus half a full-sized cloud, 460 on a screen 640 wide, so both ends of the
    // path are out of sight and the jump back does not show.
    drift.from = {-(screen.x + size.x) / 2, y, 0};
    drift.to = {(screen.x + size.x) / 2, y, 0};
    // Small clouds drift more slowly, as if farther away: 60 seconds at full scale, about 109 at
    // 0.55.
    drift.duration = 60 / scale;
    // Starts each cloud part of the way along, so the sky is already filled when it appears.
    drift.progress = scatter(0.78F);
    return drift;
}

}  // namespace

Vec2 ScreenSize() { return Screen::Get().DesignSize(); }

GameObject& TopEdge(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name), {0, ScreenSize().y / 2});
}

GameObject& BottomEdge(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name), {0, -ScreenSize().y / 2});
}

SkyParts Sky(GameObject& parent, int cloudCount) {
    GameObject& root = parent.CreateChild("Sky");
    root.depth = kSkyDepth;
    SkyParts sky{root, root.CreateChild("Backdrop").Add<ui::Box>()};
    sky.backdrop.gameObject->depth = -1;  // Behind the clouds, whatever their z.
    sky.backdrop.size = ScreenSize();
    sky.backdrop.colour = kSkyTop;
    sky.backdrop.bottomColour = kSkyBottom;
    for (int i = 0; i < cloudCount; ++i) sky.clouds.emplace_back(&Cloud(root, i, cloudCount));
    return sky;
}

PageParts Page(GameObject& parent, std::string name, const PageOptions& options) {
    const float headerBottom = ScreenSize().y / 2 - TopInset() - kHeaderHeight;
    const float floor = -ScreenSize().y / 2 + BottomInset();
    // A strip lower than the margin still leaves the margin free. On the design screen the body
    // runs from 368 down to -456, which makes 824; with a strip of 120 it ends at -360 and has
    // 728.
    const float bodyBottom = floor + std::max(options.bottomHeight, kPageMargin);

    GameObject& root = parent.CreateChild(std::move(name));
    GameObject& body = root.CreateChild("Body", {0, (headerBottom + bodyBottom) / 2});
    GameObject& top = root.CreateChild("Top", {0, headerBottom + kHeaderHeight / 2});
    GameObject& bottom = root.CreateChild("Bottom", {0, floor + options.bottomHeight / 2});

    auto& back =
        IconButton(top, "BtnBack", {.icon = "icons/back", .at = {-260, 0}, .size = 72, .colour = kCream});
    // Beside a badge the title has no room in the middle.
    auto& title = options.hasCoinBadge ? Label(top, "LblTitle",
                                               {.text = options.title,
                                                .at = {-206, 2},
                                                .fontSize = kTitleText,
                                                .colour = kWhite,
                                                .align = ui::Align::Left,
                                                .width = 486 - options.coinBadgeWidth})
                                       : Label(top, "LblTitle",
                                               {.text = options.title,
                                                .at = {0, 2},
                                                .fontSize = kTitleText,
                                                .colour = kWhite,
                                                .width = 420});
    // The badge ends flush with the content on the right. At a width of 190 it starts at 106, its
    // coin at 100, and the title beside it ends at 90.
    const BadgeOptions badge{{(kContentWidth - options.coinBadgeWidth) / 2, 2}, options.coinBadgeWidth};
    ui::Label* coins = options.hasCoinBadge ? &CoinBadge(top, badge) : nullptr;
    return {root, top, body, bottom, {kContentWidth, headerBottom - bodyBottom}, title, back, coins};
}

GameObject& Cover(GameObject& parent, std::string name) {
    GameObject& cover = parent.CreateChild(std::move(name));
    cover.SetActive(false);
    // Centred and three screens wide and high, it reaches one whole screen past each edge.
    cover.Add<Collider2D>(Oversize());
    return cover;
}

GameObject& Dim(GameObject& parent, std::string name) {
    GameObject& dim = Cover(parent, std::move(name));
    dim.depth = kDimDepth;
    dim.Add<DrawGroup>();
    auto& shade = dim.Add<ui::Box>();
    shade.size = Oversize();
    shade.colour = Colour::Hex(0x0C2340, 0.62F);
    return dim;
}

DialogParts Dialog(GameObject& parent, std::string name, const DialogOptions& options) {
    GameObject& root = parent.CreateChild(std::move(name));
    root.SetActive(false);
    root.depth = kDialogDepth;
    root.Add<DrawGroup>();
    // Takes the taps on bare parts of the dialog, so that they do not reach what lies behind it.
    root.Add<Collider2D>(options.size);
    Panel(root, "Frame", {.size = options.size});

    GameObject& header = *Sprite(root, "Header",
                                 {"theme/header",
                                  {0, (options.size.y - kDialogHeaderHeight) / 2},
                                  {options.size.x, kDialogHeaderHeight},
                                  options.colour})
                              .gameObject;
    auto& title = Label(header, "LblTitle",
                        {.text = options.title,
                         .at = {0, 2},
                         .fontSize = 36,
                         .colour = InkOn(options.colour),
                         .width = options.size.x - (options.hasCloseButton ? 180 : 56)});
    // Half the header's height down is the middle of the room below it: in a dialog 440 high, -46
    // lies midway between 128 and -220.
    GameObject& body = root.CreateChild("Body", {0, -kDialogHeaderHeight / 2});
    ui::Button* close = nullptr;
    if (options.hasCloseButton) {
        close = &IconButton(
            header, "BtnClose",
            {.icon = "icons/close", .at = {options.size.x / 2 - 48, 2}, .size = 56, .colour = kCream});
        // Widens the touch area to the full height of the header, while the disc stays at 56.
        close->gameObject->Get<Collider2D>()->size = {kDialogHeaderHeight, kDialogHeaderHeight};
    }
    // The default 560 by 440 leaves 504 by 308.
    return {root, body, options.size - 2.F * kDialogPadding - Vec2(0, kDialogHeaderHeight), title, close};
}

ui::ScrollView& ScrollList(GameObject& parent, std::string name, const ListOptions& options) {
    // Rows as wide as the list keep their shadows, and the bar runs beside them.
    constexpr float kGutter = 16;
    GameObject& list = parent.CreateChild(std::move(name), options.at);
    list.Add<DrawGroup>();
    list.Add<Collider2D>();
    auto& view = list.Add<ui::ScrollView>();
    view.content = &list.CreateChild("Content");
    // The clipping area is wider than the list by a gutter on each side: 624 for a list of 592.
    view.SetViewport(Rect::Around({0, 0}, options.size + Vec2(2 * kGutter, 0)));

    // For a list of 592 the bar is centred at 306 and spans 303 to 309, between the rows' edge at
    // 296 and the clipping edge at 312.
    auto& bar = list.CreateChild("ScrollBar", {(options.size.x + kGutter) / 2 + 2, 0}).Add<ui::ScrollBar>();
    bar.view = &view;
    bar.sprite = "theme/round";
    bar.size = {6, options.size.y - kGutter};
    bar.colour = kInk.WithAlpha(0.28F);
    return view;
}

ui::TextList& TextLog(GameObject& parent, std::string name, const ListOptions& options) {
    auto& view = ScrollList(parent, std::move(name), options);
    auto& log = view.gameObject->Add<ui::TextList>();
    log.view = &view;
    // Finds the bar that ScrollList has just added under the same object.
    log.scrollBar = view.gameObject->GetInChildren<ui::ScrollBar>();
    // Without a height the paragraph grows downwards from its top edge at y 0, as the scrolled
    // content expects.
    log.label =
        &Paragraph(*view.content, "Lines", {.width = options.size.x, .fontSize = 24, .hasMarkup = true});
    return log;
}

}  // namespace hangars::theme

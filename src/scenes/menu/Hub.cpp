/*
 * Builds the main page of the menu, from the title and profile bar down to the bottom row of
 * buttons, with a cover on the screen. BuildHub runs the builders in turn; they create children
 * below the page's own object and store pointers to the parts that GUIMainMenu, MenuScene or
 * TreasureBoxController use later. Presses arrive through lambdas that hold the page or the box by
 * reference, so those must outlive the buttons. Heights pass through Stretched and some picture
 * sizes through Grown, which fit the page to taller screens.
 */
#include <numbers>

#include "engine/Screen.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/TreasureBoxController.h"
#include "game/services/GameUtil.h"
#include "platform/Platform.h"
#include "scenes/common/Motion.h"
#include "scenes/menu/MenuScene.h"

namespace hangars::scenes {
namespace {

constexpr float kSideX = 252;  // Of the widgets at the left and right edges.
constexpr Vec2 kPlayButtonSize{440, 100};
// Shared by the dark plate and the green shapes laid on it, so that these cover it exactly.
constexpr Vec2 kPlateSize{108, 36};
constexpr Colour kBadgeColour = theme::kInk.WithAlpha(0.55F);
constexpr Colour kAmber = Colour::Hex(0xF5A81C);  // A yellow that can carry a white icon.

// A height on the design screen, and the share of a taller screen's extra height that is added to it.
float Stretched(float designY, float share) {
    // Positive y is up. On a screen 400 higher than the design, (426, 0.44) gives 602, while
    // (-164, -0.31) gives -288: a negative share moves things down.
    return designY + share * (theme::ScreenSize().y - Screen::kDesignHeight);
}

// A size as a multiple of its design: larger by that share on a tall phone.
float Grown(float share) {
    constexpr float kTallPhoneExtra = 400;
    // The growth is capped once the extra height reaches 400: a share of 0.38 gives 1.19 at 200
    // extra and 1.38 from 400 on. Only the upper end is limited.
    return 1 + share * std::min(Stretched(0, 1) / kTallPhoneExtra, 1.F);
}

void BuildProfileBar(GUIMainMenu& page) {
    GameObject& bar = page.gameObject->CreateChild("Top", {0, Stretched(426, 0.44F)});

    GameObject& profile = *theme::Shape(bar, "BtnProfile", {{-154, 0}, {272, 50}, kBadgeColour}).gameObject;
    // The tap area is 72 high, as high as the photo, although the bar behind it is only 50.
    theme::Tappable(profile, {288, 72}, [&page] { page.BtnSettingsClicked(); });
    page.defaultPhoto = GameUtil::DEFAULT_PHOTO;
    page.imgPhoto =
        &theme::Avatar(profile, "Photo", {.sprite = page.defaultPhoto, .at = {-110, 0}, .size = 72});
    page.lblPlayerName = &theme::Label(
        profile, "LblPlayerName",
        {.at = {-64, 0}, .fontSize = 24, .colour = theme::kWhite, .align = ui::Align::Left, .width = 184});

    page.lblCoins = &theme::CoinBadge(bar, {.at = {160, 0}, .width = 264});
    page.lblCoins->fontSize = 24;
    page.lblCoins->size.x = 164;
    page.lblCoins->gameObject->localPosition.x = 2;
    // CoinBadge returns the label, so the badge itself, which carries the plus and takes the tap,
    // is reached as the label's parent.
    GameObject& badge = *page.lblCoins->gameObject->Parent();
    // The plus spans x from 87 to 137, just inside the tap area below, which reaches 138 on either
    // side.
    GameObject& plus = *theme::Shape(badge, "Plus", {{112, 0}, {50, 50}, theme::kGreen}).gameObject;
    theme::Sprite(plus, "Icon", {.sprite = "icons/plus", .size = {28, 28}});
    theme::Tappable(badge, {276, 72}, [&page] { page.BtnShopClicked(); });

    page.lblServerInfo = &theme::Label(bar, "LblServerInfo", {.at = {0, -64}, .fontSize = theme::kSmallText});
}

// The game's name in white, outlined by a ring of copies behind it.
void BuildWordmark(GameObject& parent, Vec2 at, float fontSize) {
    constexpr int kCopies = 16;
    constexpr Colour kOutline = Colour::Hex(0x1B5FB4);
    GameObject& wordmark = parent.CreateChild("Wordmark", at);
    // Each copy drops its shadow; otherwise all 24 labels would cast one over their neighbours.
    const auto print = [&](Vec2 offset, Colour colour) {
        theme::Label(wordmark, "Label",
                     {.text = "txt_game_title_android", .at = offset, .fontSize = fontSize, .colour = colour})
            .shadow.reset();
    };
    const auto around = [](int copy, float radius) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / kCopies;
        return Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    // The ring is stretched and lowered, so the outline is thicker below: copy 4 lands 6.1 above
    // the centre, copy 12 lands 12.1 below it. It is made before the white copies, which have to
    // lie in front.
    for (int copy = 0; copy < kCopies; ++copy) print(around(copy, 7) * Vec2(1, 1.3F) - Vec2(0, 3), kOutline);
    // The font has no weight as heavy as a title wants.
    for (int copy = 0; copy < kCopies; copy += 2) print(around(copy, 1.5F), theme::kWhite);
}

// The mail button must stay last here, because the function returns early when there is no support
// address and would skip whatever came after it.
void BuildTitle(MenuScene& menu) {
    GUIMainMenu& page = menu.mainMenu;
    GameObject& root = *page.gameObject;

    // The hero sways between -4 and 4 about zero, so its height on the page is held by this parent
    // and not by the hero itself.
    GameObject& stage = root.CreateChild("Stage", {0, Stretched(32, 0.05F)});
    const Vec2 heroSize = Vec2(400, 250) * Grown(0.38F);
    GameObject& hero = *theme::Sprite(stage, "Hero", {.sprite = "hero", .size = heroSize}).gameObject;
    Sway<ui::TweenPosition>(hero, {0, -4, 0}, {0, 4, 0}, 2.4F);
    theme::Sprite(root, "Logo",
                  {.sprite = "logo", .at = {0, Stretched(316, 0.30F)}, .size = Vec2(272, 136) * Grown(0.4F)});
    BuildWordmark(root, {0, Stretched(216, 0.22F)}, 76 * Grown(0.1F));

    // The share equals that of the profile bar, so the corner buttons stay 92 below the bar's
    // centre at any screen height.
    const float cornerY = Stretched(334, 0.44F);
    menu.btnNews =
        theme::IconButton(root, "BtnNews",
                          {.icon = "icons/news", .at = {-264, cornerY}, .size = 68, .colour = theme::kCream},
                          [&page] {
                              if (page.AcceptPress()) page.ShowNews();
                          })
            .gameObject;
    // Without an address the mail would have nowhere to go.
    if (platform::Platform::Get().settings.links.supportMail.empty()) return;
    theme::IconButton(root, "BtnFeedback",
                      {.icon = "icons/mail", .at = {264, cornerY}, .size = 68, .colour = theme::kCream},
                      [&page] { page.BtnSubmitOpinionClicked(); });
}

// The dark pill below a picture at the edge of the page.
GameObject& Plate(GameObject& widget) {
    // Spans y from -38 to -74 within the widget, which keeps it inside the 156 high tap areas of
    // the box and the wheel, since those reach down to -78.
    return *theme::Shape(widget, "Plate", {{0, -56}, kPlateSize, kBadgeColour}).gameObject;
}

// Ties the box to the handler, the page and the message dialog in both directions: the box points
// to them, and the page and the handler point back to the box.
void BuildTreasureBox(MenuScene& menu, Vec2 at) {
    GUIMainMenu& page = menu.mainMenu;
    GameObject& root = page.gameObject->CreateChild("TreasureBox", at);
    auto& box = root.Add<TreasureBoxController>();
    box.mainMenuSFSHandler = &menu.handler;
    box.guiMainMenu = &page;
    box.dialogMessage = &menu.dialogMessage;
    page.TreasureBoxControllerIns = menu.handler.treasureBoxController = &box;

    GameObject& button = root.CreateChild("BtnTreasureBox");
    theme::Tappable(button, {128, 156}, [&box] { box.TreasureBoxClicked(); });
    box.imgFullGlow =
        theme::Sprite(button, "Glow", {.sprite = "glow", .at = {0, 8}, .size = {168, 168}}).gameObject;
    Sway<ui::TweenScale>(*box.imgFullGlow, {0.8F, 0.8F, 1}, {1, 1, 1}, 0.9F);
    box.imgTreasureBox =
        &theme::Sprite(button, "Box", {.sprite = box.tbClose, .at = {0, 8}, .size = {100, 100}});

    GameObject& plate = Plate(button);
    const theme::LabelOptions caption{
        .fontSize = theme::kSmallText, .colour = theme::kWhite, .width = kPlateSize.x - 12};
    box.lblTreasureBoxTimer = &theme::Label(plate, "LblTimer", caption);
    // The timer, this call to open and the notice share one spot on the plate. The green shapes
    // hide what lies below them while they are active, so their objects are kept apart for
    // switching.
    box.btnAction = theme::Shape(plate, "Action", {{0, 0}, kPlateSize, theme::kGreen}).gameObject;
    theme::Label(*box.btnAction, "Label", caption).SetKey("tb_open");
    // The notice of an empty box lies over the call to open it.
    GameObject& notice = *theme::Shape(plate, "Message", {{0, 0}, kPlateSize, theme::kGreen}).gameObject;
    // The label is added to the shape's own object, so the text and its background appear and
    // vanish together. It does not go through theme::Label, so the caption's size and width are
    // copied by hand.
    box.lblMessage = &notice.Add<ui::Label>();
    box.lblMessage->fontSize = caption.fontSize;
    box.lblMessage->size.x = caption.width;
    box.lblMessage->maxLines = 1;

    // Hangs from the root and not from the button, although it lies within the button's tap area,
    // because it has a press of its own.
    box.btnHelp = theme::HelpButton(root, "BtnTreasureHelp", {44, 50}, [&page] {
                      page.OnClickTreasureboxUI();
                  }).gameObject;
}

void BuildWheelButton(GUIMainMenu& page, Vec2 at) {
    GameObject& button = page.gameObject->CreateChild("BtnLuckySpin", at);
    theme::Tappable(button, {128, 156}, [&page] { page.OnClickLuckySpin(); });
    theme::Sprite(button, "Wheel", {.sprite = "menu_wheel", .at = {0, 10}, .size = {92, 92}});
    theme::Label(Plate(button), "Label",
                 {.text = "menu_spin",
                  .fontSize = theme::kSmallText,
                  .colour = theme::kWhite,
                  .width = kPlateSize.x - 12});
}

void BuildPlayButtons(GUIMainMenu& page) {
    // Both play buttons share this parent, so they can be switched or moved as one.
    page.buttonsMain = &page.gameObject->CreateChild("ButtonsMain");
    theme::Button(*page.buttonsMain, "BtnLocal",
                  {.text = "menu_local",
                   .icon = "icons/dice",
                   .at = {0, Stretched(-164, -0.31F)},
                   .size = kPlayButtonSize,
                   .colour = theme::kOrange,
                   .fontSize = 38},
                  [&page] { page.BtnLocalClicked(); });
    // Its share is a little larger than that of the button above, so the gap between the two grows
    // from 12 to 24 on a screen 400 higher.
    theme::Button(*page.buttonsMain, "BtnOnline",
                  {.text = "menu_online",
                   .icon = "icons/globe",
                   .at = {0, Stretched(-276, -0.34F)},
                   .size = kPlayButtonSize,
                   .fontSize = 38},
                  [&page] { page.BtnOnlineClicked(); });
}

void BuildBottomRow(GUIMainMenu& page) {
    struct Entry {
        const char* name;
        const char* icon;
        const char* text;
        Colour colour;
        // One pointer type for the whole table, so each handler has to be a GUIMainMenu method
        // without arguments or result.
        void (GUIMainMenu::*onClick)();
    };
    constexpr Entry kEntries[] = {
        {"BtnRanking", "icons/ranking", "menu_ranking", theme::kRed, &GUIMainMenu::BtnRankingClicked},
        {"BtnShop", "icons/shop", "shop", kAmber, &GUIMainMenu::BtnShopClicked},
        {"BtnFreeCoin", "icons/gift", "free_coin", theme::kGreen, &GUIMainMenu::OnClickFreeCoin},
        {"BtnSettings", "icons/settings", "menu_settings", theme::kBlue, &GUIMainMenu::BtnSettingsClicked},
    };
    constexpr float kPitch = 144;

    page.buttonsBottom = &page.gameObject->CreateChild("ButtonsBottom");
    // Centres four entries at -216, -72, 72 and 216. The factor is half of the count less one, so
    // it must change when an entry is added or removed.
    Vec2 at{-1.5F * kPitch, Stretched(-388, -0.39F)};
    for (const Entry& entry : kEntries) {
        // The handler is copied into the lambda because the table is local and gone by the time a
        // button is pressed.
        theme::IconButton(*page.buttonsBottom, entry.name,
                          {.icon = entry.icon, .at = at, .colour = entry.colour, .text = entry.text},
                          [&page, onClick = entry.onClick] { (page.*onClick)(); });
        at.x += kPitch;
    }
}

}  // namespace

void BuildHub(MenuScene& menu) {
    GUIMainMenu& page = menu.mainMenu;
    BuildTitle(menu);
    BuildProfileBar(page);
    // Worked out once for the treasure box and the wheel, which keeps the two level: -14 on the
    // design screen, -134 on one 400 higher.
    const float widgetY = Stretched(-14, -0.30F);
    BuildTreasureBox(menu, {-kSideX, widgetY});
    BuildWheelButton(page, {kSideX, widgetY});
    BuildPlayButtons(page);
    BuildBottomRow(page);

    // Hangs from the screen and not from the page, so the cover does not depend on the page being
    // active; its depth sets its place among the screen's other parts.
    page.Cover = &theme::Cover(menu.screen, "Cover");
    page.Cover->depth = kMenuCoverDepth;
}

}  // namespace hangars::scenes

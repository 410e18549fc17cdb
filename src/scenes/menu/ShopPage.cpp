/*
 * Builds the menu's shop page, which starts switched off: two tabs above two child objects at the
 * same place, one with coin packs laid out from the rules' table, one with offers of free coins.
 * BuildShopPage makes the frame and links GUIShop to the menu, then BuildPacks and BuildOffers
 * fill the children and store their controllers and labels in the page. Taps on the tabs and the
 * back button go to GUIShop methods.
 */
#include <algorithm>

#include <fmt/core.h>

#include "game/menu/pages/GUIShop.h"
#include "game/menu/widgets/ShopItemController.h"
#include "platform/Platform.h"
#include "rules/Rewards.h"
#include "scenes/menu/CoinParts.h"
#include "scenes/menu/SideScreens.h"

namespace hangars::scenes {
namespace {

constexpr float kTabsHeight = 88;  // With the gap below them.

// Returns the row's controller with its labels linked but still without text. Pictures count from
// one, so index 0 shows coin_pack_1.
ShopItemController& BuildPack(GameObject& tab, int index, Vec2 at, float height) {
    const Vec2 size{theme::kContentWidth, height};
    GameObject& row = theme::Panel(tab, std::to_string(index), {.at = at, .size = size});
    theme::Tappable(row, size);
    const float side = std::min(height - 10, 116.F);
    theme::Sprite(row, "Picture",
                  {.sprite = fmt::format("coin_pack_{}", index + 1), .at = {-226, 2}, .size = {side, side}});

    auto& item = row.Add<ShopItemController>();
    item.lblCoins = &theme::Label(row, "LblCoins",
                                  {.at = {-156, 18}, .fontSize = 30, .align = ui::Align::Left, .width = 258});
    item.lblExchange = &theme::Label(row, "LblExchange",
                                     {.at = {-156, -18},
                                      .fontSize = theme::kSmallText,
                                      .colour = theme::kSoftInk,
                                      .align = ui::Align::Left,
                                      .width = 258,
                                      .weight = FontWeight::Regular});
    // Tappable must have run first, as it puts this button on the row. BtnBuy reads the row's
    // onClick when tapped, not when built, so a handler given to the row later serves both.
    ui::Button& wholeRow = *row.Get<ui::Button>();
    item.lblPrice =
        theme::Button(row, "BtnBuy",
                      {.at = {196, 0}, .size = {168, 72}, .colour = theme::kGreen, .fontSize = 26},
                      [&wholeRow] { wholeRow.onClick(); })
            .caption;
    return item;
}

void BuildPacks(GameObject& tab, GUIShop& page, float height) {
    constexpr float kNoteHeight = 34;
    constexpr float kGap = 12;
    constexpr int kCount = rules::kCoinPacks.size();
    // The rows share what the note leaves, up to 160 each. Five packs in a height of 634 get a
    // step of 120 and rows 108 high; the first is centred at -54, so its top lies at 0 and the gap
    // falls below it.
    const float step = std::min((height - kNoteHeight) / kCount, 160.F);
    for (int i = 0; i < kCount; ++i) {
        const float y = kGap / 2 - (static_cast<float>(i) + 0.5F) * step;
        page.shopItemControllers.push_back(&BuildPack(tab, i, {0, y}, step - kGap));
    }
    theme::Label(tab, "LblNoAdverts",
                 {.text = "shop_no_adverts",
                  .at = {0, -step * kCount - kNoteHeight / 2},
                  .fontSize = theme::kSmallText,
                  .width = theme::kContentWidth});
}

void BuildOffers(GameObject& tab, GUIShop& page) {
    OfferColumn column{tab, theme::kContentWidth, theme::Panel};
    AddCommonOffers(column, page);
    // Without a link the offer is not built, and lblLikeRewardAmount gets no label here.
    if (platform::Platform::Get().settings.links.facebook.empty()) return;
    AddOffer(column,
             {.button = "BtnLikeFacebook",
              .picture = "heart",
              .title = "fc_like",
              .terms = "fc_like_terms",
              .action = "fc_like_action",
              .colour = theme::kBlue,
              .amount = &page.lblLikeRewardAmount},
             [&page] { page.BtnLikeFacebookClicked(); });
}

}  // namespace

GUIShop& BuildShopPage(MenuScene& menu) {
    const theme::PageParts parts =
        theme::Page(menu.screen, "GUIShop", {.title = "shop", .hasCoinBadge = true});
    parts.root.SetActive(false);
    auto& page = parts.root.Add<GUIShop>();
    page.guiMainMenu = &menu.mainMenu;
    page.lastPage = &menu.mainMenu;
    page.mainMenuSFSController = &menu.handler;
    page.lblCoins = parts.coins;
    parts.back.onClick = [&page] { page.BtnOkClicked(); };

    const float top = parts.bodySize.y / 2;
    // Tabs are 290 wide and centred at -151 and 151, which leaves 12 between them. Both start with
    // the unselected sprite.
    const auto tab = [&](const char* name, const char* text, const char* icon, float x,
                         theme::Action clicked) {
        return &theme::Tab(parts.body, name,
                           {.text = text,
                            .icon = icon,
                            .at = {x, top - 36},
                            .size = {290, 72},
                            .sprite = "btn_shop_unselected"},
                           std::move(clicked));
    };
    const ui::Button* packs =
        tab("TabPacks", "shop_packs", "coin", -151, [&page] { page.BtnPurchaseClicked(); });
    page.btnCoin = packs->background;
    page.lblBtnCoin = packs->caption;
    const ui::Button* free =
        tab("TabFreeCoins", "free_coin", "gift", 151, [&page] { page.BtnFreeCoinsClicked(); });
    page.btnDaily = free->background;
    page.lblBtnDaily = free->caption;

    // The origin of both children is their top edge, so their content is placed at negative y.
    page.coinsShopPage = &parts.body.CreateChild("CoinsShopPage", {0, top - kTabsHeight});
    page.dailyShopPage = &parts.body.CreateChild("DailyShopPage", {0, top - kTabsHeight});
    BuildPacks(*page.coinsShopPage, page, parts.bodySize.y - kTabsHeight);
    BuildOffers(*page.dailyShopPage, page);
    return page;
}

}  // namespace hangars::scenes

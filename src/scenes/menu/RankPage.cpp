/*
 * Builds the ranking page: three tabs at the top, a panel with three lists in the middle and the
 * player's own rank at the bottom. BuildRankPage divides the height of the body among them, and
 * the helpers store each widget that changes later in a field of GUIRank. The tabs call the page's
 * methods through member pointers. Rows are not made here; the page receives BuildRow as the
 * function that makes one.
 */
#include "game/menu/pages/GUIRank.h"
#include "game/menu/widgets/RankItemController.h"
#include "game/screens/DialogLoading.h"
#include "scenes/menu/SideScreens.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr Vec2 kRowSize{548, 76};
constexpr float kTabsHeight = 88;  // This and the next include the gap to the list.
constexpr float kMyRankHeight = 112;

GameObject& BuildRow(GameObject& grid) {
    GameObject& row = theme::Card(grid, "RankItem", {.size = kRowSize});
    auto& item = row.Add<RankItemController>();
    // The rank number and the medal share one centre, x -228, so they are alternatives for the
    // same place. The name runs from -184 to 52 and the record from 62 to 254, which keeps long
    // texts 10 apart.
    item.lblRank = &theme::Label(row, "LblRank", {.at = {-228, 1}, .colour = theme::kSoftInk, .width = 50});
    item.ImgMedal =
        &theme::Sprite(row, "ImgMedal", {.sprite = "ranking_1", .at = {-228, 1}, .size = {64, 64}});
    item.lblName = &theme::Label(row, "LblName", {.at = {-184, 1}, .align = ui::Align::Left, .width = 236});
    item.lblRecord = &theme::Label(
        row, "LblRecord",
        {.at = {254, 1}, .fontSize = 24, .colour = theme::kBlue, .align = ui::Align::Right, .width = 192});
    return row;
}

void BuildTabs(GameObject& bar, GUIRank& page) {
    // `image` and `caption` are references to the page's own fields, so the assignments below
    // reach the page and not a copy.
    const auto tab = [&](const char* name, const char* text, float x, void (GUIRank::*clicked)(), auto& image,
                         auto& caption) {
        ui::Button& button = theme::Tab(
            bar, name, {.text = text, .at = {x, 0}, .size = {190, 72}, .sprite = "btn_shop_unselected"},
            [&page, clicked] { (page.*clicked)(); });
        image = button.background;
        caption = button.caption;
    };
    tab("TabCoin", "coin", -201, &GUIRank::OnCoinClicked, page.btnCoin, page.lblBtnCoin);
    tab("TabToday", "GUIRank_today", 0, &GUIRank::OnTodayClicked, page.btnToday, page.lblBtnToday);
    tab("TabTotal", "GUIRank_total", 201, &GUIRank::OnTotalClicked, page.btnTotal, page.lblBtnTotal);
}

void BuildLists(GameObject& panel, GUIRank& page, float height) {
    // Leaves 18 free above and below the list inside its panel.
    const theme::ListOptions list{.size = {kRowSize.x, height - 36}};
    page.uiScrollView_Coin = &theme::ScrollList(panel, "ListCoin", list);
    page.uiScrollView_Today = &theme::ScrollList(panel, "ListToday", list);
    page.uiScrollView_Total = &theme::ScrollList(panel, "ListTotal", list);

    // There is one grid for the three lists, and it starts in the coin list. Rows follow each
    // other every 84: 76 of height and 8 of spacing.
    page.rankGrid = &page.uiScrollView_Coin->content->CreateChild("RankGrid").Add<ui::Grid>();
    page.rankGrid->cellSize = kRowSize;
    page.rankGrid->spacing = {0, 8};
    page.itemRankPrefab = BuildRow;

    page.lblEmpty = &theme::Label(panel, "LblEmpty",
                                  {.at = {0, -90}, .colour = theme::kSoftInk, .width = 520, .lines = 3});
    // The picture is a child of the label, so switching the label's object off hides both.
    theme::Sprite(*page.lblEmpty->gameObject, "Picture",
                  {.sprite = "trophy", .at = {0, 160}, .size = {170, 170}});
}

void BuildMyRank(GameObject& body, GUIRank& page, float y) {
    GameObject& panel = theme::Panel(body, "MyRank", {.at = {0, y}, .size = {theme::kContentWidth, 96}});
    theme::Sprite(panel, "Picture", {.sprite = "crown", .at = {-238, 2}, .size = {64, 64}});
    page.lblMyRank =
        &theme::Label(panel, "LblMyRank",
                      {.text = "GUIRank_no_rank", .at = {-190, 17}, .align = ui::Align::Left, .width = 466});
    page.lblUpdateFrequency = &theme::Label(panel, "LblUpdateFrequency",
                                            {.text = "GUIRank_no_rank_text",
                                             .at = {-190, -17},
                                             .fontSize = theme::kSmallText,
                                             .colour = theme::kSoftInk,
                                             .align = ui::Align::Left,
                                             .width = 466});
}

}  // namespace

GUIRank& BuildRankPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(menu.screen, "GUIRank", {.title = "GUIRank_title"});
    parts.root.SetActive(false);
    auto& page = parts.root.Add<GUIRank>();
    page.guiMainMenu = &menu.mainMenu;
    page.dialogLoading = &menu.dialogLoading;
    parts.back.onClick = [&page] { page.BtnOkClicked(); };

    // Positions count from the middle of the body. In a body 1000 high, `top` is 500 and the list
    // panel gets 1000 - 88 - 112 = 800, from y 412 down to -388.
    const float top = parts.bodySize.y / 2;
    const float height = parts.bodySize.y - kTabsHeight - kMyRankHeight;
    BuildTabs(parts.body.CreateChild("Tabs", {0, top - 36}), page);
    BuildLists(
        theme::Panel(parts.body, "Panel",
                     {.at = {0, top - kTabsHeight - height / 2}, .size = {theme::kContentWidth, height}}),
        page, height);
    // Half of the panel's 96 above the lower edge, so it stands on the bottom of the body. The
    // other 16 of kMyRankHeight are the gap to the list.
    BuildMyRank(parts.body, page, 48 - top);
    return page;
}

}  // namespace hangars::scenes

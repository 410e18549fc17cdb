/*
 * Builds three pages of the menu: the rules, the about page and the choice of a test player. Each
 * function creates a frame from the theme, adds the page's component to its root, links it to the
 * main menu and returns it for the caller to store. The rules and about contents come from the
 * shared builders in InfoParts.
 */
#include <array>

#include <fmt/core.h>

#include "engine/Screen.h"
#include "game/menu/pages/GUIAboutUs.h"
#include "game/menu/pages/GUIRules.h"
#include "game/menu/pages/GUISetPlayerID.h"
#include "game/menu/widgets/GuiScrollViewSize3.h"
#include "scenes/menu/InfoParts.h"
#include "scenes/menu/SideScreens.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {

GUIRules& BuildRulesPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(menu.screen, "GUIRules", {.title = "GUIRules_title"});
    parts.root.SetActive(false);
    auto& page = parts.root.Add<GUIRules>();
    page.guiMainMenu = &menu.mainMenu;
    parts.back.onClick = [&page] { page.BtnOkClicked(); };

    const float extraHeight = theme::ScreenSize().y - Screen::kDesignHeight;
    // The panel fills the body, but the list gets the height without the extra part. With a body
    // of 1200 and 200 extra, the list is passed 1000 and the scroll bar is lengthened by 200
    // separately.
    const RuleList rules =
        BuildRuleList(parts.body, {0, 0}, parts.bodySize.y, parts.bodySize.y - extraHeight);
    rules.view.gameObject->Add<GuiScrollViewSize3>();
    rules.view.gameObject->GetInChildren<ui::ScrollBar>()->size.y += extraHeight;
    page.tblRules = &rules.table;
    page.rulePrefab = rules.row;
    return page;
}

GUIAboutUs& BuildAboutPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(menu.screen, "GUIAboutUs", {.title = "GUISettings_about"});
    parts.root.SetActive(false);
    auto& page = parts.root.Add<GUIAboutUs>();
    page.guiMainMenu = &menu.mainMenu;
    parts.back.onClick = [&page] { page.BtnOkClicked(); };
    // The panel hangs down from its parent's origin, so the parent is put at the top edge of the
    // body.
    page.txtGameName =
        &BuildAboutPanel(parts.body.CreateChild("About", {0, parts.bodySize.y / 2}), page).gameName;
    return page;
}

GUISetPlayerID& BuildPlayerIdPage(MenuScene& menu) {
    constexpr std::array kColours{theme::kRed, theme::kYellow, theme::kBlue, theme::kGreen};
    // Colours, handlers and kTestIds are matched by index, so a new player needs an entry in each
    // of them.
    constexpr std::array kHandlers{&GUISetPlayerID::BtnPlayerID1Clicked, &GUISetPlayerID::BtnPlayerID2Clicked,
                                   &GUISetPlayerID::BtnPlayerID3Clicked,
                                   &GUISetPlayerID::BtnPlayerID4Clicked};

    const theme::DialogParts parts =
        theme::Dialog(menu.screen, "GUISetPlayerID", {.title = "test_id_title", .size = {560, 640}});
    auto& page = parts.root.Add<GUISetPlayerID>();
    page.guiMainMenu = &menu.mainMenu;
    theme::Paragraph(
        parts.body, "LblHelp",
        {.text = "test_id_text", .at = {0, 250}, .width = 480, .height = 84, .align = ui::Align::Centre});
    for (std::size_t i = 0; i < kHandlers.size(); ++i) {
        theme::Button(parts.body, fmt::format("BtnPlayerID{}", i + 1),
                      {.icon = "icons/person",
                       .at = {0, 98 - 100 * static_cast<float>(i)},
                       .size = {420, 84},
                       .colour = kColours[i]},
                      [&page, clicked = kHandlers[i]] { (page.*clicked)(); })
            .caption->SetText(GUISetPlayerID::kTestIds[i]);
    }
    return page;
}

}  // namespace hangars::scenes

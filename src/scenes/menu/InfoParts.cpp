/*
 * Provides the list of rules and the about panel to the pages that show them. BuildRuleList makes
 * an empty list and hands out BuildRuleRow as the template, which picks a picture by the number of
 * rows already in the table. BuildAboutPanel asks LinksOnOffer for the links that have an address
 * and sizes the panel to fit their buttons.
 */
#include "scenes/menu/InfoParts.h"

#include <array>
#include <vector>

#include "game/menu/pages/GUIRules.h"
#include "game/menu/widgets/MakerLinks.h"
#include "game/services/MyCommon.h"
#include "platform/Platform.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

// In the order of the rules, since the row's index selects the picture. If kRuleCount grows
// without a new name here, the last entries are null.
constexpr std::array<const char*, GUIRules::kRuleCount> kRulePictures{
    "trophy",     "dice_3",    "hangar_red", "dice_6",         "hangar_blue", "plane_green", "plane_yellow",
    "splat_bomb", "plane_red", "bomb",       "plane_blue_won", "ranking_1",   "dice_roll",   "coin",
};

GameObject& BuildRuleRow(GameObject& table) {
    // The count of rows so far is the index of the new one, so it must be read before CreateChild;
    // afterwards the first row would get "dice_3" and not "trophy". A table has to be emptied
    // before it is filled again, as at() throws once the pictures run out.
    const char* picture = kRulePictures.at(table.Children().size());
    GameObject& row = table.CreateChild("Rule");
    theme::Paragraph(row, "LblRule", {.at = {48, 0}, .width = 444, .fontSize = 24, .hasMarkup = true});
    theme::Shape(row, "Disc", {.at = {-230, -44}, .size = {84, 84}, .colour = theme::kSand});
    theme::Sprite(row, "Picture", {.sprite = picture, .at = {-230, -44}, .size = {62, 62}});
    return row;
}

struct Link {
    const char* name;
    const char* text;
    const char* icon;
    void (MakerLinks::*open)();
};

// Keeps a fixed order and leaves out links without an address. The privacy policy is added without
// a check, so the result holds between one and six links.
std::vector<Link> LinksOnOffer() {
    const platform::Settings::Links& addresses = platform::Platform::Get().settings.links;
    std::vector<Link> links;
    const auto offer = [&links](const std::string& address, const Link& link) {
        if (!address.empty()) links.push_back(link);
    };
    offer(addresses.web, {"BtnWeb", "about_web", "icons/globe", &MakerLinks::BtnWebClicked});
    offer(addresses.contactMail, {"BtnEmail", "about_mail", "icons/mail", &MakerLinks::BtnEmailClicked});
    offer(addresses.facebook,
          {"BtnFacebook", "about_facebook", "icons/share", &MakerLinks::BtnFacebookClicked});
    offer(addresses.twitter, {"BtnTwitter", "about_twitter", "icons/share", &MakerLinks::BtnTwitterClicked});
    offer(addresses.weibo, {"BtnWeibo", "about_weibo", "icons/share", &MakerLinks::BtnWeiboClicked});
    links.push_back(
        {"BtnPrivacyPolicy", "about_privacy", "icons/lock", &MakerLinks::BtnPrivacyPolicyClicked});
    return links;
}

}  // namespace

RuleList BuildRuleList(GameObject& parent, Vec2 at, float height, float listHeight) {
    GameObject& panel = theme::Panel(parent, "Panel", {.at = at, .size = {theme::kContentWidth, height}});
    // A listHeight of zero or less means the whole panel. The 24 taken off leaves 12 above and
    // below when list and panel are equally high.
    ui::ScrollView& view =
        theme::ScrollList(panel, "RuleList", {.size = {548, (listHeight > 0 ? listHeight : height) - 24}});
    view.bottomPadding = 24;
    auto& table = view.content->CreateChild("TblRules", {0, -16}).Add<ui::Table>();
    table.spacing = 28;
    return {view, table, BuildRuleRow};
}

AboutLabels BuildAboutPanel(GameObject& parent, MakerLinks& links) {
    constexpr float kLinksTop = -476;
    constexpr Vec2 kLinkStep{276, 84};
    const std::vector<Link> offered = LinksOnOffer();
    const int count = static_cast<int>(offered.size());
    const int rows = (count + 1) / 2;
    // Two buttons to a row, rounded up: five links make 3 rows and a height of 476 + 252 + 8 =
    // 736, one link makes 476 + 84 + 24 = 584.
    const float height = -kLinksTop + static_cast<float>(rows) * kLinkStep.y + (rows < 3 ? 24 : 8);
    theme::Panel(parent, "Panel", {.at = {0, -height / 2}, .size = {theme::kContentWidth, height}});

    theme::Sprite(parent, "AppIcon", {.sprite = "app_icon", .at = {0, -122}, .size = {180, 180}});
    auto& gameName =
        theme::Label(parent, "LblGameName",
                     {.text = "txt_game_title_android", .at = {0, -250}, .fontSize = 44, .width = 520});
    // The caption ends at x 8 and the version starts at 18, so the pair stays joined whatever the
    // length of either text.
    theme::Label(
        parent, "LblVersionCaption",
        {.text = "about_version", .at = {8, -300}, .colour = theme::kSoftInk, .align = ui::Align::Right});
    auto& version = theme::Label(parent, "LblVersion",
                                 {.literal = MyCommon::CurrentVersionString,
                                  .at = {18, -300},
                                  .colour = theme::kSoftInk,
                                  .align = ui::Align::Left});
    theme::Paragraph(
        parent, "LblAbout",
        {.text = "about_text", .at = {0, -342}, .width = 500, .height = 116, .align = ui::Align::Centre});

    for (int i = 0; i < count; ++i) {
        // A last button with no partner is centred and wider. With five links, i = 4 is alone in
        // row 2 at x 0, while the others stand at -138 and 138.
        const bool isAlone = i == count - 1 && i % 2 == 0;
        const int row = i / 2;
        const Vec2 at{isAlone ? 0 : (static_cast<float>(i % 2) - 0.5F) * kLinkStep.x,
                      kLinksTop - (static_cast<float>(row) + 0.4F) * kLinkStep.y};
        // The list of links is local, so the method pointer is copied into the lambda; the links
        // object is held by reference and must outlive the panel.
        theme::Button(parent, offered[i].name,
                      {.text = offered[i].text,
                       .icon = offered[i].icon,
                       .at = at,
                       .size = {isAlone ? 320 : 264, 72},
                       .fontSize = 24},
                      [&links, open = offered[i].open] { (links.*open)(); });
    }
    return {gameName, version};
}

}  // namespace hangars::scenes

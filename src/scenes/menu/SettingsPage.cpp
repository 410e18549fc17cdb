/*
 * Builds the settings page with its four tabs: profile, options, rules and about. Each tab button
 * calls a method of GUISettings, and each has a container whose origin lies at the top of the
 * space below the tabs, which is why the content is placed at negative heights. The helpers fill
 * one container each and store the widgets the page will read or change in its fields. The page is
 * switched off before its class is added.
 */
#include "engine/Collider2D.h"
#include "game/menu/pages/GUISettings.h"
#include "game/screens/DialogLoading.h"
#include "game/services/GameUtil.h"
#include "rules/Nickname.h"
#include "scenes/menu/InfoParts.h"
#include "scenes/menu/SideScreens.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr float kTabsHeight = 88;  // With the gap below them.

void BuildTabs(GameObject& bar, GUISettings& page) {
    // The last two parameters refer to fields of the page, so the button's parts are stored there
    // directly. The click handler copies the member pointer, because the parameters end with this
    // call.
    const auto tab = [&](const char* name, const char* text, float x, void (GUISettings::*clicked)(),
                         Required<ui::Sprite>& image, Required<ui::Label>& caption) {
        ui::Button& button =
            theme::Tab(bar, name, {.text = text, .at = {x, 0}}, [&page, clicked] { (page.*clicked)(); });
        image = button.background;
        caption = button.caption;
    };
    tab("TabProfile", "GUISettings_profile", -222, &GUISettings::BtnProfileClicked, page.imgTabProfile,
        page.lblTabProfile);
    // The page's fields call this tab Setting and the next one Help.
    tab("TabOptions", "GUISettings_options", -74, &GUISettings::BtnOptionClicked, page.imgTabSetting,
        page.lblTabSetting);
    tab("TabRules", "GUISettings_rules", 74, &GUISettings::BtnRuleClicked, page.imgTabHelp, page.lblTabHelp);
    tab("TabAbout", "GUISettings_about", 222, &GUISettings::BtnAboutClicked, page.imgTabAbout,
        page.lblTabAbout);
}

// A card with a picture, a caption and a figure. Gives the figure.
ui::Label& Figure(GameObject& parent, const char* name, const char* text, const char* picture, Vec2 at,
                  float width) {
    GameObject& card = theme::Card(parent, "Card", {.at = at, .size = {width, 108}});
    // Everything is measured from the card's left edge. In a card 260 wide the picture is centred
    // at 48 - 130 = -82, and the texts start at -40 and end at 116, which leaves 14 on the right.
    theme::Sprite(card, "Picture", {.sprite = picture, .at = {48 - width / 2, 1}, .size = {60, 60}});
    const float left = 90 - width / 2;
    theme::Label(card, "Caption",
                 {.text = text,
                  .at = {left, 22},
                  .fontSize = theme::kSmallText,
                  .colour = theme::kSoftInk,
                  .align = ui::Align::Left,
                  .width = width - 104});
    // Only the figure gets the caller's name, and it starts without a text; the caption above it
    // is fixed.
    return theme::Label(card, name,
                        {.at = {left, -14}, .fontSize = 30, .align = ui::Align::Left, .width = width - 104});
}

// Builds the nickname field with its caption and a second tap area over it. `at` is the middle of
// the field, and the caption stands 60 above it.
void BuildNameField(GameObject& panel, GUISettings& page, Vec2 at) {
    constexpr Vec2 kSize{536, 76};
    theme::Label(panel, "LblNickname",
                 {.text = "GUISettings_nickname",
                  .at = at + Vec2(8 - kSize.x / 2, 60),
                  .fontSize = theme::kSmallText,
                  .colour = theme::kSoftInk,
                  .align = ui::Align::Left});
    // The field's own action is the same as that of the save button.
    ui::TextInput& input =
        theme::TextField(panel, "InputNickname",
                         {.hint = "GUISettings_nickname_hint", .at = at, .size = kSize, .fontSize = 30},
                         [&page] { page.BtnOkClicked(); });
    // The input asks this about a name, and true means that it is short enough. The limit itself
    // lives in the rules, so this field doesn't repeat it.
    input.fits = [](std::string_view name) { return !rules::IsNicknameTooLong(name); };
    // Keeps a long name clear of the pencil, which takes up x 210 to 246 of a field that ends at
    // 268.
    input.label->size.x -= 48;
    theme::Sprite(
        *input.gameObject, "Icon",
        {.sprite = "icons/edit", .at = {kSize.x / 2 - 40, 0}, .size = {36, 36}, .colour = theme::kBlue});
    page.lblPlayerName_Input = &input;
    // The very label inside the input, so a change to either field's text box shows in the same
    // place.
    page.lblPlayerName = input.label;

    // Covers exactly the field's place and size but answers with NameBoxClicked. The page keeps
    // the object itself, so it can switch this area on and off apart from the input.
    page.boxNameForNoConnection = &panel.CreateChild("BoxNameForNoConnection", at);
    theme::Tappable(*page.boxNameForNoConnection, kSize, [&page] { page.NameBoxClicked(); });
}

void BuildProfile(GameObject& tab, GUISettings& page) {
    // Half of 616 is 308, so the panel's upper edge lies on the tab's origin.
    GameObject& panel = theme::Panel(tab, "Panel", {.at = {0, -308}, .size = {theme::kContentWidth, 616}});
    page.defaultPhoto = GameUtil::DEFAULT_PHOTO;
    page.imgPhoto = &theme::Avatar(panel, "Photo", {.at = {0, 212}, .size = 140, .colour = theme::kGold});
    // The picture's parent is the frame around it. The tap area and the pencil go there, so they
    // stay put whatever is done to the picture itself.
    GameObject& photo = *page.imgPhoto->gameObject->Parent();
    theme::Tappable(photo, {140, 140}, [&page] { page.BtnChangePhotoClicked(); });
    // A pencil on the frame says that the photo can be changed.
    theme::Shape(photo, "EditBadge", {.at = {50, -50}, .size = {46, 46}, .colour = theme::kBlue});
    theme::Sprite(photo, "Edit", {.sprite = "icons/edit", .at = {50, -50}, .size = {26, 26}});
    page.lblPlayerId = &theme::Label(panel, "LblPlayerId", {.at = {0, 116}, .fontSize = 28, .width = 500});
    BuildNameField(panel, page, {0, 14});
    // Two cards of 260 with a gap of 16 are as wide as the single card of 536 below them and the
    // name field above. The gap between the two rows is 16 as well.
    page.lblCoin = &Figure(panel, "LblCoin", "coin", "coin", {-138, -102}, 260);
    page.lblWinRate = &Figure(panel, "LblWinRate", "GUISettings_win_rate", "crown", {138, -102}, 260);
    page.lblWinMatch = &Figure(panel, "LblWinMatch", "GUISettings_record", "trophy", {0, -226}, 536);

    // Belongs to the tab and not to the panel: it starts 24 below the panel's lower edge at -616.
    theme::Button(tab, "BtnOk",
                  {.text = "GUISettings_save",
                   .icon = "icons/check",
                   .at = {0, -684},
                   .size = {320, 88},
                   .colour = theme::kOrange},
                  [&page] { page.BtnOkClicked(); });
}

// A panel with a heading, hanging from `top`.
GameObject& Section(GameObject& tab, const char* text, const char* icon, float top, float height) {
    // `top` is the upper edge in the tab's coordinates, while the panel is placed by its middle. A
    // section with top -428 and height 220 is centred at -538.
    GameObject& panel =
        theme::Panel(tab, "Panel", {.at = {0, top - height / 2}, .size = {theme::kContentWidth, height}});
    // Keeps the heading 52 below the panel's upper edge, whatever the height.
    const float y = height / 2 - 52;
    theme::Sprite(panel, "Icon", {.sprite = icon, .at = {-238, y}, .size = {44, 44}, .colour = theme::kBlue});
    theme::Label(panel, "LblHeading",
                 {.text = text,
                  .at = {-202, y},
                  .fontSize = theme::kHeadingText,
                  .align = ui::Align::Left,
                  .width = 460});
    return panel;
}

void BuildOptions(GameObject& tab, GUISettings& page) {
    GameObject& languages = Section(tab, "GUISettings_language", "icons/globe", 0, 408);
    // Joins the three choices, so that picking one of them clears the others.
    auto& group = languages.Add<ui::RadioGroup>();
    const auto language = [&](const char* name, const char* text, float y) {
        return &theme::Choice(
            languages, name, {.text = text, .at = {0, y}, .size = {520, 82}, .fontSize = 30, .group = &group},
            [&page] { page.UpdateLanguage(); });
    };
    page.togEnglish = language("TogEnglish", "language_english", 62);
    page.togTChinese = language("TogTChinese", "language_traditional", -34);
    page.togSChinese = language("TogSChinese", "language_simplified", -130);

    // The language section ends at -408, so this one starts 20 below it.
    GameObject& sound = Section(tab, "GUISettings_sound", "icons/music", -428, 220);
    page.btnAudio = &theme::Sprite(sound, "BtnAudio", {.sprite = "chose_bg_left_on", .at = {0, -36}});
    // One background sprite serves both halves of the switch. Each half is a child of it with an
    // area 256 wide centred at -128 or 128, so the two meet exactly in the middle and don't
    // overlap.
    const auto half = [&](const char* name, const char* text, const char* icon, float x,
                          theme::Action clicked) {
        GameObject& object = page.btnAudio->gameObject->CreateChild(name, {x, 2});
        theme::Sprite(object, "Icon",
                      {.sprite = icon, .at = {-30, 0}, .size = {40, 40}, .colour = theme::kInk});
        theme::Label(object, "Label", {.text = text, .at = {4, 0}, .fontSize = 30, .align = ui::Align::Left});
        theme::Tappable(object, {256, 84}, std::move(clicked));
    };
    half("BtnAudioOn", "GUISettings_sound_on", "icons/sound_on", -128, [&page] { page.BtnAudioOnClicked(); });
    half("BtnAudioOff", "GUISettings_sound_off", "icons/sound_off", 128,
         [&page] { page.BtnAudioOffClicked(); });
}

}  // namespace

GUISettings& BuildSettingsPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(menu.screen, "GUISettings", {.title = "GUISettings_title"});
    parts.root.SetActive(false);
    auto& page = parts.root.Add<GUISettings>();
    page.guiMainMenu = &menu.mainMenu;
    page.mainMenuSFSController = &menu.handler;
    page.mainController = &menu.mainController;
    page.dialogMessage = &menu.dialogMessage;
    page.dialogLoading = &menu.dialogLoading;
    parts.back.onClick = [&page] { page.BtnBackClicked(); };

    // The body's origin is its middle, so this is its upper edge.
    const float top = parts.bodySize.y / 2;
    BuildTabs(parts.body.CreateChild("Tabs", {0, top - 36}), page);
    // Captures `top` and `parts` by reference, which is fine because it is used only within this
    // function.
    const auto tab = [&](const char* name) { return &parts.body.CreateChild(name, {0, top - kTabsHeight}); };
    page.profilePage = tab("ProfilePage");
    page.optionPage = tab("OptionPage");
    page.rulePage = tab("RulePage");
    page.aboutPage = tab("AboutPage");

    BuildProfile(*page.profilePage, page);
    BuildOptions(*page.optionPage, page);
    const float height = parts.bodySize.y - kTabsHeight;
    // The list is placed by its middle, so half the height below the tab's origin makes it fill
    // all the space under the tabs.
    const RuleList rules = BuildRuleList(*page.rulePage, {0, -height / 2}, height);
    page.tblRules = &rules.table;
    // The page gets the row as well as the table, so that it can make the rules' rows itself.
    page.rulePrefab = rules.row;
    page.lblVersion = &BuildAboutPanel(*page.aboutPage, page).version;
    return page;
}

}  // namespace hangars::scenes

/*
 * Runs the settings page: its four tabs, the way back to the main menu, and the language and sound
 * options. Every change of tab goes through refreshPage, which stores the tab, shows its panel,
 * refreshes the content and then redraws the tab buttons. Each visit starts on the profile. The
 * sound state is held by audioUtil and the language by ui::Localization, so the controls are set
 * from them whenever the option tab is shown.
 */
#include "game/menu/pages/GUISettings.h"

#include <utility>

#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIRules.h"
#include "game/menu/widgets/TabLook.h"
#include "game/services/AudioUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/MainController.h"
#include "game/services/MyCommon.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"
#include "ui/Toggle.h"

namespace hangars {
namespace {

constexpr Colour kTabText = Colour::Hex(0x00506A);
constexpr Colour kSelectedTabText = Colour::Hex(0x239FC8);

// The sound switch has two halves, of which the one in force is lit.
constexpr const char* kSoundOnLit = "chose_bg_left_on";
constexpr const char* kSoundOffLit = "chose_bg_right_on";

}  // namespace

void GUISettings::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::Settings;
}

void GUISettings::OnEnable() {
    GUIBase::OnEnable();
    refreshPage(SettingPage::Profile);
}

void GUISettings::Start() {
    GUIBase::Start();
    lblVersion->SetText(MyCommon::CurrentVersionString);
}

void GUISettings::Update() {
    // The Back key acts as OK, so on the profile tab it submits the nickname too.
    if (!isSwitchingPage && PageBackKeyReleased()) BtnOkClicked();
}

// A request ends with the page, which an invitation can take away at any moment.
void GUISettings::OnDisable() { spinner_.End(); }

void GUISettings::BtnOkClicked() {
    PlayClick();
    if (curSettingPage == SettingPage::Profile) {
        UpdatePersonalInfo();
    } else {
        ReturnToMainMenu();
    }
}

void GUISettings::BtnBackClicked() {
    if (AcceptPress()) ReturnToMainMenu();
}

void GUISettings::ReturnToMainMenu() { SwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false); }

void GUISettings::TabClicked(SettingPage page) {
    if (page != curSettingPage && AcceptPress()) refreshPage(page);
}

void GUISettings::refreshPage(SettingPage page) {
    // Set first, because both updates below read it.
    curSettingPage = page;
    profilePage->SetActive(page == SettingPage::Profile);
    optionPage->SetActive(page == SettingPage::Option);
    rulePage->SetActive(page == SettingPage::Rule);
    aboutPage->SetActive(page == SettingPage::About);
    OnPageUpdate();
    OnTabUpdate();
}

void GUISettings::OnPageUpdate() {
    if (curSettingPage == SettingPage::Profile) RefreshPersonalInfo();
    if (curSettingPage == SettingPage::Option) RefreshOptions();
    // The exchange runs only on the rules tab, so the flag turns true on the first visit there and
    // the rows are made once. A second call would add all of them again.
    if (curSettingPage == SettingPage::Rule && !std::exchange(isCreate, true)) {
        GUIRules::CreateRules(*tblRules, rulePrefab);
    }
}

void GUISettings::OnTabUpdate() {
    // The sprite name is taken by value so that it can be extended: tab_mid becomes
    // tab_mid_selected. The string has to outlive ApplyTo, as TabLook is given a pointer to its
    // characters.
    const auto showTab = [this](SettingPage tab, ui::Sprite& image, ui::Label& caption, std::string sprite) {
        const bool isSelected = tab == curSettingPage;
        if (isSelected) sprite += "_selected";
        TabLook{sprite.c_str(), isSelected ? kSelectedTabText : kTabText}.ApplyTo(image, caption);
        image.gameObject->depth = isSelected ? 1 : -1;
    };
    showTab(SettingPage::Profile, *imgTabProfile, *lblTabProfile, "tab_left");
    showTab(SettingPage::Option, *imgTabSetting, *lblTabSetting, "tab_mid");
    showTab(SettingPage::Rule, *imgTabHelp, *lblTabHelp, "tab_mid");
    showTab(SettingPage::About, *imgTabAbout, *lblTabAbout, "tab_right");
}

void GUISettings::RefreshOptions() {
    const std::string& language = ui::Localization::Get().Language();
    // Simplified Chinese stands in for any language that is neither of the two tested below.
    ui::Toggle* current = togSChinese;
    if (language == GameUtil::LANGUAGE_EN_US) current = togEnglish;
    if (language == GameUtil::LANGUAGE_ZH_HK) current = togTChinese;
    current->SetOn(true);
    btnAudio->sprite = audioUtil->IsMute() ? kSoundOffLit : kSoundOnLit;
}

void GUISettings::UpdateLanguage() {
    // Traditional Chinese applies if neither of the other two toggles is on.
    const char* language = GameUtil::LANGUAGE_ZH_HK;
    if (togSChinese->IsOn()) language = GameUtil::LANGUAGE_ZH_CN;
    if (togEnglish->IsOn()) language = GameUtil::LANGUAGE_EN_US;

    ui::Localization& localization = ui::Localization::Get();
    // Choosing the current language again sets up no font and tracks no event.
    if (localization.Language() == language) return;
    localization.SetLanguage(language);
    mainController->InitDynamicFont();
    gameUtil->TrackEvent("Change_Language", "lan", language);
}

// A press is tracked even if the sound was already on, whereas the Off button does nothing when
// already muted.
void GUISettings::BtnAudioOnClicked() {
    if (isSwitchingPage) return;
    if (audioUtil->IsMute()) SetMuted(false, kSoundOnLit);
    gameUtil->TrackEvent("Audio_Clicked", "target", "On");
}

void GUISettings::BtnAudioOffClicked() {
    if (isSwitchingPage || audioUtil->IsMute()) return;
    SetMuted(true, kSoundOffLit);
    gameUtil->TrackEvent("Audio_Clicked", "target", "Off");
}

// Flips the sound with a single button, using a pair of sprites of its own and tracking no event.
void GUISettings::BtnAudioClicked() {
    if (isSwitchingPage) return;
    const bool isMute = !audioUtil->IsMute();
    SetMuted(isMute, isMute ? "btn_audio_2_mute" : "btn_audio_2");
}

void GUISettings::SetMuted(bool isMute, const char* sprite) {
    // The flag changes before the music does, so audioUtil already has the new state when asked to
    // play.
    audioUtil->SetMute(isMute);
    btnAudio->sprite = sprite;
    if (isMute) {
        audioUtil->StopBackgroundMusic(guiMainMenu->audioSource);
    } else {
        audioUtil->PlayBackgroundMusic(guiMainMenu->audioSource);
    }
}

}  // namespace hangars

#pragma once

#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "game/menu/MakerLinks.h"
#include "game/screens/GUIBase.h"
#include "game/screens/SpinnerLoan.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
class Table;
class TextInput;
class Toggle;
}  // namespace ui
class DialogMessage2;
class GUIMainMenu;
class MainController;
class MainMenuSFSController;

enum class SettingPage { Profile = 0, Option = 1, Rule = 2, About = 3 };

// The settings page and its four tabs: the profile with the nickname, language and sound, the rules, and
// about. The menu scene owns it.
class GUISettings : public GUIBase, public MakerLinks {
public:
    GUISettings() : MakerLinks(static_cast<GUIBase&>(*this)) {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Both return to the main menu. On the profile tab OK first submits the nickname, and stays if that
    // fails.
    void BtnOkClicked();
    void BtnBackClicked();
    void BtnProfileClicked() { TabClicked(SettingPage::Profile); }
    void BtnOptionClicked() { TabClicked(SettingPage::Option); }
    void BtnRuleClicked() { TabClicked(SettingPage::Rule); }
    void BtnAboutClicked() { TabClicked(SettingPage::About); }

    // The profile.
    void NameBoxClicked();
    void BtnFBLogoutClicked();
    void BtnChangePhotoClicked() {}  // The game offers no way to pick a photo.
    void OnImagePathReceived(const std::string& path);
    void RefreshPhoto();
    static bool HasInvalidChar(std::string_view name);
    static bool IsValidName(std::string_view name);

    // The options.
    void UpdateLanguage();
    void BtnAudioClicked();
    void BtnAudioOnClicked();
    void BtnAudioOffClicked();

    MainMenuSFSController* mainMenuSFSController = nullptr;
    MainController* mainController = nullptr;
    GUIMainMenu* guiMainMenu = nullptr;
    DialogMessage2* dialogMessage = nullptr;
    DialogLoading* dialogLoading = nullptr;

    ui::Sprite* imgTabProfile = nullptr;
    ui::Label* lblTabProfile = nullptr;
    ui::Sprite* imgTabSetting = nullptr;
    ui::Label* lblTabSetting = nullptr;
    ui::Sprite* imgTabHelp = nullptr;
    ui::Label* lblTabHelp = nullptr;
    ui::Sprite* imgTabAbout = nullptr;
    ui::Label* lblTabAbout = nullptr;
    SettingPage curSettingPage = SettingPage::Profile;
    GameObject* profilePage = nullptr;
    GameObject* optionPage = nullptr;
    GameObject* rulePage = nullptr;
    GameObject* aboutPage = nullptr;

    ui::Label* lblPlayerId = nullptr;
    ui::Label* lblPlayerName = nullptr;
    ui::TextInput* lblPlayerName_Input = nullptr;
    ui::Label* lblCoin = nullptr;
    ui::Label* lblWinMatch = nullptr;
    ui::Label* lblWinRate = nullptr;
    GameObject* boxNameForNoConnection = nullptr;  // Lies over the name field while the device is offline.
    ui::Sprite* imgPhoto = nullptr;
    std::string defaultPhoto;
    bool hasChangedPhoto = false;

    ui::Toggle* togEnglish = nullptr;
    ui::Toggle* togSChinese = nullptr;
    ui::Toggle* togTChinese = nullptr;
    ui::Sprite* btnAudio = nullptr;

    ui::Table* tblRules = nullptr;
    Template rulePrefab;
    ui::Label* lblVersion = nullptr;

private:
    void TabClicked(SettingPage page);
    void refreshPage(SettingPage page);
    void OnPageUpdate();
    void OnTabUpdate();
    void ReturnToMainMenu();

    void RefreshPersonalInfo();
    void UpdatePersonalInfo();
    const char* NicknameFault() const;
    Routine UpdatePersonalInfoToServer();
    void CommitNickname();

    void RefreshOptions();
    void SetMuted(bool isMute, const char* sprite);

    std::string currentNickname;
    std::string targetNickname;
    std::string userId;
    bool isCreate = false;  // The rows of the rules have been made.
    SpinnerLoan spinner_;
};

}  // namespace hangars

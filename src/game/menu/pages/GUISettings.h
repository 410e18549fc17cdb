#pragma once

#include <string>
#include <string_view>

#include "engine/Required.h"
#include "engine/Scene.h"
#include "game/menu/widgets/MakerLinks.h"
#include "game/screens/GUIBase.h"
#include "game/screens/SpinnerLoan.h"
#include "platform/device/PictureChooser.h"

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
    // The avatar: Android's plug-in picks a photo there, and the desktop's own chooser anywhere else.
    void BtnChangePhotoClicked();
    void OnImagePathReceived(const std::string& path);
    void RefreshPhoto();
    static bool HasInvalidChar(std::string_view name);
    static bool IsValidName(std::string_view name);

    // The options.
    void UpdateLanguage();
    void BtnAudioClicked();
    void BtnAudioOnClicked();
    void BtnAudioOffClicked();

    Required<MainMenuSFSController> mainMenuSFSController{this, "mainMenuSFSController"};
    Required<MainController> mainController{this, "mainController"};
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<DialogLoading> dialogLoading{this, "dialogLoading"};

    Required<ui::Sprite> imgTabProfile{this, "imgTabProfile"};
    Required<ui::Label> lblTabProfile{this, "lblTabProfile"};
    Required<ui::Sprite> imgTabSetting{this, "imgTabSetting"};
    Required<ui::Label> lblTabSetting{this, "lblTabSetting"};
    Required<ui::Sprite> imgTabHelp{this, "imgTabHelp"};
    Required<ui::Label> lblTabHelp{this, "lblTabHelp"};
    Required<ui::Sprite> imgTabAbout{this, "imgTabAbout"};
    Required<ui::Label> lblTabAbout{this, "lblTabAbout"};
    SettingPage curSettingPage = SettingPage::Profile;
    Required<GameObject> profilePage{this, "profilePage"};
    Required<GameObject> optionPage{this, "optionPage"};
    Required<GameObject> rulePage{this, "rulePage"};
    Required<GameObject> aboutPage{this, "aboutPage"};

    Required<ui::Label> lblPlayerId{this, "lblPlayerId"};
    Required<ui::Label> lblPlayerName{this, "lblPlayerName"};
    Required<ui::TextInput> lblPlayerName_Input{this, "lblPlayerName_Input"};
    Required<ui::Label> lblCoin{this, "lblCoin"};
    Required<ui::Label> lblWinMatch{this, "lblWinMatch"};
    Required<ui::Label> lblWinRate{this, "lblWinRate"};
    Required<GameObject> boxNameForNoConnection{
        this, "boxNameForNoConnection"};  // Lies over the name field while the device is offline.
    Required<ui::Sprite> imgPhoto{this, "imgPhoto"};
    std::string defaultPhoto;
    bool hasChangedPhoto = false;

    Required<ui::Toggle> togEnglish{this, "togEnglish"};
    Required<ui::Toggle> togSChinese{this, "togSChinese"};
    Required<ui::Toggle> togTChinese{this, "togTChinese"};
    Required<ui::Sprite> btnAudio{this, "btnAudio"};

    Required<ui::Table> tblRules{this, "tblRules"};
    Template rulePrefab;
    Required<ui::Label> lblVersion{this, "lblVersion"};

private:
    void TabClicked(SettingPage page);
    void refreshPage(SettingPage page);
    void OnPageUpdate();
    void OnTabUpdate();
    void ReturnToMainMenu();

    void RefreshPersonalInfo();
    void UpdatePersonalInfo();
    const char* NicknameFault() const;
    void OnPictureChosen(const platform::PictureChooser::Answer& answer);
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

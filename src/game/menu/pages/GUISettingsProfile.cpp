/*
 * Runs the profile part of the settings page: the player's id, nickname, coins, record and photo.
 * A new nickname is trimmed and checked locally, sent to the server from a coroutine, and saved on
 * the device once the server has accepted it. RefreshPersonalInfo copies the saved values into the
 * fields and labels, and UpdatePersonalInfo relies on the userId and currentNickname it leaves
 * there. A photo from the platform's chooser passes through OnPictureChosen to
 * OnImagePathReceived, which loads the file into imgPhoto.
 */
#include <utility>

#include "engine/Log.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUISettings.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/APIUtil.h"
#include "game/services/AndroidCommonPlugins.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "platform/web/Json.h"
#include "rules/Nickname.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// Taken is kept apart from Failed because the player gets a different message for it.
enum class Outcome { Changed, Taken, Failed };

platform::WebRequest RequestChange(const std::string& playerId, const std::string& nickname) {
    return platform::Platform::Get().Send({
        .url = APIUtil::APIServerUrl() + "update_pinfo.php",
        .form = {{"i", playerId}, {"n", nickname}, {"v", std::to_string(MyCommon::CurrentVersionCode)}},
    });
}

// Transport errors are logged and count as Failed. A body that doesn't parse is replaced by an
// empty Json, and whatever is neither "1" nor "-1" ends as Failed too: a reply of {"updated":"-1"}
// gives Taken.
Outcome OutcomeOf(const platform::HttpReply& reply) {
    if (reply.Failed()) {
        Log("error {}", reply.error);
        return Outcome::Failed;
    }
    const std::string updated =
        platform::Json::Parse(reply.body).value_or(platform::Json())["updated"].Text();
    if (updated == "1") return Outcome::Changed;
    return updated == "-1" ? Outcome::Taken : Outcome::Failed;
}

Notice Untitled(const char* message) { return {.title = "", .message = message}; }

}  // namespace

// Both nickname fields start out equal, so nothing counts as changed until UpdatePersonalInfo
// reads the label again.
void GUISettings::RefreshPersonalInfo() {
    userId = gameUtil->GetMySavedId();
    currentNickname = PrefsUtil::GetString(PrefsUtil::Nickname);
    targetNickname = currentNickname;

    lblPlayerId->SetText("ID: " + userId);
    lblPlayerName->SetText(currentNickname);
    lblCoin->SetText(gameUtil->GetCoinsStr(gameUtil->GetCoinsFromSave(), /*withUnit=*/false));
    lblWinMatch->SetText(gameUtil->GetRecordsTextFromSave(lblWinRate));
    boxNameForNoConnection->SetActive(!gameUtil->HasInternetConnection());
}

// The connection is checked afresh here, since it may have come back after RefreshPersonalInfo
// switched the box on.
void GUISettings::NameBoxClicked() {
    if (gameUtil->HasInternetConnection()) {
        boxNameForNoConnection->SetActive(false);
    } else {
        mainMenuSFSController->ShowNoInternetConnectionMessage();
    }
}

bool GUISettings::HasInvalidChar(std::string_view name) { return rules::HasInvalidNicknameChar(name); }

bool GUISettings::IsValidName(std::string_view name) { return !rules::IsReservedNickname(name); }

// The key of the first thing that is wrong, or null.
const char* GUISettings::NicknameFault() const {
    if (userId.empty()) return "userid_empty";
    if (targetNickname.empty()) return "nickname_empty";
    if (HasInvalidChar(targetNickname)) return "nickname_invaid_char";
    if (rules::IsNicknameTooLong(targetNickname)) return "nickname_too_long";
    if (!IsValidName(targetNickname)) return "nickname_invalid";
    return nullptr;
}

// Trimming comes first, so that the checks, the comparison and the request all see the same text.
// An unchanged name goes back to the menu without a request, but only after it has passed the
// checks.
void GUISettings::UpdatePersonalInfo() {
    targetNickname = rules::TrimmedNickname(lblPlayerName->Text());
    if (const char* fault = NicknameFault()) {
        dialogMessage->Show({.message = fault});
    } else if (targetNickname == currentNickname) {
        ReturnToMainMenu();
    } else {
        StartRoutine(UpdatePersonalInfoToServer());
    }
}

// The request is a local of the coroutine and so lives through the wait. The spinner ends before
// the outcome is handled, on success and failure alike.
Routine GUISettings::UpdatePersonalInfoToServer() {
    spinner_.Begin(*dialogLoading);
    const platform::WebRequest request = RequestChange(userId, targetNickname);
    co_await UntilDone(request);
    spinner_.End();

    const Outcome outcome = OutcomeOf(request.Reply());
    if (outcome == Outcome::Changed) {
        CommitNickname();
    } else {
        dialogMessage->Show(Untitled(outcome == Outcome::Taken ? "nickname_used" : "update_failed"));
    }
}

// The values are saved before RefreshPersonalInfo, which reads the nickname back from the
// preferences. In the other order it would put the old name into targetNickname and the label.
void GUISettings::CommitNickname() {
    PrefsUtil::SaveValue(PrefsUtil::Nickname, targetNickname);
    PrefsUtil::SaveValue(PrefsUtil::UpdatedName, true);
    gameUtil->myNickName = targetNickname;
    RefreshPersonalInfo();
    guiMainMenu->LoadMyInfoLocally();
    dialogMessage->Show(Untitled("update_succeed"));
    ReturnToMainMenu();
}

void GUISettings::BtnFBLogoutClicked() {
    ClickThen(*this, [this] {
        gameUtil->TrackEvent("Facebook_Logout_Clicked");
        ReturnToMainMenu();
        guiMainMenu->FacebookLogout();
    });
}

void GUISettings::BtnChangePhotoClicked() {
    Press([this] {
        // A bound Android plugin takes the request, along with this object's name, and the
        // platform's own chooser is then not tried.
        if (AndroidCommonPlugins& android = AndroidCommonPlugins::GetInstance(); android.IsBound())
            return android.BrowsePhoto(gameObject->name);
        platform::PictureChooser* chooser = platform::Platform::Get().pictures.get();
        if (!chooser) return OnPictureChosen({.hasChooser = false});
        // The answer may come after the page is gone, so the callback holds a Ref and tests it
        // before use.
        chooser->Choose(ui::Localize("photo_choose"), [page = Ref<GUISettings>(this)](const auto& answer) {
            if (page) page->OnPictureChosen(answer);
        });
    });
}

void GUISettings::OnPictureChosen(const platform::PictureChooser::Answer& answer) {
    if (!answer.hasChooser) {
        dialogMessage->Show({.message = "photo_no_chooser"});
    } else if (answer.path.empty()) {
        dialogMessage->Show({.title = "attention", .message = "photo_not_chosen"});
    } else {
        OnImagePathReceived(answer.path);
    }
}

void GUISettings::OnImagePathReceived(const std::string& path) {
    if (path.empty()) return;
    StartRoutine(APIUtil::GetInstance().LoadPhotoFromFileWithRealPath(
        imgPhoto.Get(), path, [page = Ref<GUISettings>(this)] {
            if (page) page->dialogMessage->Show({.message = "photo_unusable"});
        }));
    hasChangedPhoto = true;
    gameUtil->TrackEvent("Changed_Photo");
}

// Skips the work when the sprite already has this photo's name: id "7" is compared as "photo/7". A
// photo that is neither the default nor on the device leaves the picture as it is.
void GUISettings::RefreshPhoto() {
    const std::string photoId = gameUtil->GetMyPhotoId();
    if (photoId.empty() || imgPhoto->sprite == "photo/" + photoId) return;
    APIUtil& api = APIUtil::GetInstance();
    if (photoId == GameUtil::DEFAULT_PHOTO) {
        imgPhoto->sprite = defaultPhoto;
    } else if (api.IsPhotoExist(photoId)) {
        StartRoutine(api.LoadPhotoFromFile(imgPhoto.Get(), photoId));
    }
}

}  // namespace hangars

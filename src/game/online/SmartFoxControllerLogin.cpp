// Logging in.
#include <utility>

#include "engine/Log.h"
#include "game/menu/pages/GUIFriend.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/SmartFoxController.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerKeys;

constexpr const char* kDeviceType = "A";

// The first value that is asked for becomes the saved one.
std::string SecretOr(const char* tag, const std::string& firstValue) {
    std::string saved = PrefsUtil::GetString(tag, "", kEncrypted);
    if (!saved.empty()) return saved;
    PrefsUtil::SaveValue(tag, firstValue, kEncrypted);
    return firstValue;
}

const char* MessageKeyOf(int errorCode) {
    switch (static_cast<rules::LoginError>(errorCode)) {
        case rules::LoginError::ServerFull:
            return "max_conn";
        case rules::LoginError::Maintenance:
            return "server_mainten";
        case rules::LoginError::AlreadyLoggedIn:
            return "already_logged_in";
        case rules::LoginError::Banned:
            return "user_banned";
        default:
            return "login_fail";
    }
}

}  // namespace

void SmartFoxController::LoginToServer(bool isInitialLogin) {
    const std::string loginId = GetLoginId();
    const std::string validator = GetLoginIdValidator();
    if (loginId != validator) {
        PrefsUtil::SaveValue(PrefsUtil::UserId, validator);
        gameUtil->myId = validator;
        return ShowServerErrorMessage(ui::Localize("account_wrong"), /*reconnectOnOk=*/false);
    }
    smartFox->Login(loginId, platform::Platform::Get().settings.login.placeholder, ZoneName,
                    LoginRequestParams(isInitialLogin));
    isLoggingIn = true;
    connectionTimeUsed = 0;
}

std::string SmartFoxController::GetLoginId() {
    const std::string id = PrefsUtil::GetString(PrefsUtil::UserId);
    return id.empty() ? rules::kGuestName : id;
}

std::string SmartFoxController::GetLoginIdValidator() {
    return SecretOr(PrefsUtil::UserIdValidator, GetLoginId());
}

std::string SmartFoxController::GetPassword() {
    return SecretOr(PrefsUtil::Password, platform::Platform::Get().settings.login.sentinel);
}

net::Object SmartFoxController::LoginRequestParams(bool isInitialLogin) {
    deviceId = MyCommon::GetDeviceID();

    net::Object params;
    params.PutInt(ServerKeys::kVersion, MyCommon::CurrentVersionCode);
    if (isInitialLogin && gameUtil->GetMySavedId().empty())
        params.PutString(ServerKeys::kCountryCode, gameUtil->GetCountryCode());
    params.PutString(ServerKeys::kDeviceType, kDeviceType).PutString(ServerKeys::kDeviceId, deviceId);
    if (gameUtil->availableRoomGroups.empty()) params.PutBool(ServerKeys::kRoomGroups, false);
    if (isInitialLogin && gameUtil->isDeveloperVersion) params.PutBool(ServerKeys::kIsDeveloper, true);
    params.PutString(ServerKeys::kPassword, GetPassword());
    return params;
}

void SmartFoxController::OnLogin(const net::Event& evt) {
    // Only a login that went out is answered; anything else that calls itself an answer is not one, and
    // would take the connection away from whatever uses it now.
    if (!std::exchange(isLoggingIn, false)) return LogWarning("a login answer that no login awaits");
    HideDialogLoading();
    const std::string& id = evt.user.name;
    // A reply without the player's data would leave the game named but never logged in, with nothing
    // further to wait for; one without the room groups that the login asked for, with nowhere to play.
    const bool lacksRoomGroups =
        gameUtil->availableRoomGroups.empty() && evt.params.GetStringArray(ServerKeys::kRoomGroups).empty();
    const char* const fault = !GUIFriend::IsValidId(id) ? "no player id"
                              : evt.params.IsEmpty()    ? "no player data"
                              : lacksRoomGroups         ? "no room groups"
                                                        : nullptr;
    if (fault) {
        // The server holds this connection for whoever it has let in, so another login on it would be
        // refused: the next attempt starts on a connection of its own.
        Log("Login error: {}", fault);
        ResetSmartFoxConnection();
        return ShowServerErrorMessage(ui::Localize("login_fail"), /*reconnectOnOk=*/false);
    }

    if (gameUtil->GetMySavedId() != id) {
        PrefsUtil::SaveValue(PrefsUtil::UserId, id);
        PrefsUtil::SaveValue(PrefsUtil::UserIdValidator, id, kEncrypted);
    }
    gameUtil->myId = id;
    if (mainMenuSFSController) mainMenuSFSController->GetInfoAfterLoggedIn(evt.params);
}

void SmartFoxController::OnLoginError(const net::Event& evt) {
    isLoggingIn = false;
    Log("Login error: {}", evt.errorMessage);
    ShowServerErrorMessage(ui::Localize(MessageKeyOf(evt.errorCode)), /*reconnectOnOk=*/false);
}

}  // namespace hangars

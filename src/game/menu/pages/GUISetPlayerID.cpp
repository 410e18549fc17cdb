/*
 * Switches the save files to a chosen test account by putting its id in front of three path
 * prefixes, then closes the page and turns on the main menu and the connection. The choice is kept
 * outside the page, so a later Start closes it at once.
 */
#include "game/menu/pages/GUISetPlayerID.h"

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/online/SmartFoxController.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"

namespace hangars {
namespace {

struct TestIdChoice {
    bool isMade = false;
};

}  // namespace

bool& GUISetPlayerID::AlreadyClose() { return Service<TestIdChoice>().isMade; }

void GUISetPlayerID::Start() {
    if (AlreadyClose()) Close();
}

void GUISetPlayerID::SetPlayerIDTo(const std::string& playerId) {
    // The prefixes change first, so that HasKey and SaveValue below work on this account's files.
    // Each call puts another id in front.
    PrefsUtil::pathPrefix().insert(0, playerId);
    OnlineSaveUtil::pathPrefix().insert(0, playerId);
    LocalSaveUtil::pathPrefix().insert(0, playerId);

    // A server that does not know the id issues another, which these files then keep.
    if (!PrefsUtil::HasKey(PrefsUtil::UserId)) {
        PrefsUtil::SaveValue(PrefsUtil::UserId, playerId);
        PrefsUtil::SaveValue(PrefsUtil::OriginalPID, playerId, kEncrypted);
        PrefsUtil::SaveValue(PrefsUtil::UserIdValidator, playerId, kEncrypted);
    }
    AlreadyClose() = true;
    Close();
}

void GUISetPlayerID::Close() {
    gameObject->SetActive(false);
    guiMainMenu->gameObject->SetActive(true);
    if (smartFoxController) smartFoxController->gameObject->SetActive(true);
}

}  // namespace hangars

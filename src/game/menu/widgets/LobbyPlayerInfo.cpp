/*
 * Shows one lobby seat, taking the nickname from the lobby's PlayerData, which is keyed by user
 * name.
 */
#include "game/menu/widgets/LobbyPlayerInfo.h"

#include "engine/GameObject.h"
#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/online/PeerText.h"
#include "rules/ServerConstants.h"
#include "ui/Label.h"

namespace hangars {

void LobbyPlayerInfo::RefreshUIData(const net::User* newUser) {
    // Keeps a copy, so the caller's pointer isn't needed after the call.
    user = newUser ? std::optional(*newUser) : std::nullopt;
    ActiveGroup->SetActive(user.has_value());
    if (!user) return;

    // Somebody who has not introduced themselves yet goes by their id.
    const auto entry = lobby->PlayerData.find(user->name);
    // A missing entry and a nickname left empty by the cleaning both fall back to the user name.
    const std::string nickname = entry != lobby->PlayerData.end()
                                     ? CleanPeerText(entry->second.GetString(rules::ServerKeys::kNickname))
                                     : "";
    lblName->SetText(nickname.empty() ? user->name : nickname);
}

}  // namespace hangars

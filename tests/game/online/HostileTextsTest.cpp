// Texts longer than any that the server gives, as a faulty or hostile server might send them. None of them
// reaches a save.
#include "ScriptedGame.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

using rules::ServerKeys;

using HostileTexts = ScriptedGame;

using Texts = std::vector<std::string>;

TEST_F(HostileTexts, TheNamesAndPicturesOfPlayersAreKeptOnlyAtASaneLength) {
    const std::string tooLong(100'000, 'n');
    server.loginData.PutString(ServerKeys::kNickname, tooLong);
    net::Object payload = StartPayload({});
    payload.PutStringArray(ServerKeys::kPlayerIds, {ScriptedServer::kPlayerId, tooLong})
        .PutStringArray(ServerKeys::kNickname, {"Seat 0", tooLong})
        .PutStringArray(ServerKeys::kPhotoId, {"10000001_2", tooLong});
    StartMatch({}, payload);
    game.Settle();

    EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::Nickname, "?"), "");
    EXPECT_EQ(OnlineSaveUtil::GetStringArray(OnlineSaveUtil::PlayerIDs, kEncrypted),
              (Texts{ScriptedServer::kPlayerId, ""}));
    EXPECT_EQ(OnlineSaveUtil::GetStringArray(OnlineSaveUtil::PlayerNicknames), (Texts{"Seat 0", ""}));
    EXPECT_EQ(OnlineSaveUtil::GetStringArray(OnlineSaveUtil::PlayerPhotoIds), (Texts{"10000001_2", ""}));
}

}  // namespace
}  // namespace hangars

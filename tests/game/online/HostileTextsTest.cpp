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

TEST_F(HostileTexts, NicknamesLongerThanTheServerAcceptsAreNotKept) {
    const std::string tooLong(100'000, 'n');
    server.loginData.PutString(ServerKeys::kNickname, tooLong);
    net::Object payload = StartPayload({});
    payload.PutStringArray(ServerKeys::kNickname, {"Seat 0", tooLong});
    StartMatch({}, payload);
    game.Settle();

    EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::Nickname, "?"), "");
    EXPECT_EQ(OnlineSaveUtil::GetStringArray(OnlineSaveUtil::PlayerNicknames),
              (std::vector<std::string>{"Seat 0", ""}));
}

}  // namespace
}  // namespace hangars

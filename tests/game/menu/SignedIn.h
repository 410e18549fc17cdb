#pragma once

#include <gmock/gmock.h>

#include "game/services/GameUtil.h"
#include "platform/Platform.h"
#include "support/Driver.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {

// A player on the main menu of a game that has logged in to a server of its own.
class SignedIn : public testing::Test {
protected:
    static constexpr std::int64_t kStartingCoins = 5000;
    static constexpr double kHour = 3600;

    SignedIn() {
        game.device.settings.links.facebook = "https://example.org/page";
        Relaunch();
    }

    void Relaunch() {
        game.Kill();
        game.Wait(0.2);
        game.Launch();
        game.WaitUntil([] { return GameUtil::GetInstance().isLoggedIn; });
        game.Settle();
    }

    // Taps, and waits for whatever slides, grows or is answered.
    void Tap(std::string_view path) {
        game.Tap(path);
        game.Settle();
    }

    static std::string Id() { return GameUtil::GetInstance().GetMySavedId(); }
    static std::int64_t SavedCoins() { return GameUtil::GetInstance().GetCoinsFromSave(); }
    std::int64_t ServerCoins() { return server.accounts.Find(Id())->coins; }

    // Settles a match of one with that outcome for the balance.
    void SetServerCoins(const std::string& id, std::int64_t coins,
                        server::Outcome outcome = server::Outcome::Loss) {
        server.accounts.Settle(fmt::format("match {}", ++matches_), {id}, [&](const auto& balances) {
            return std::vector<server::SeatResult>{{outcome, coins - balances[0]}};
        });
    }

    // On the device, on the server, and on the device again after its next login.
    void ExpectBalance(std::int64_t coins) {
        EXPECT_EQ(SavedCoins(), coins);
        EXPECT_EQ(ServerCoins(), coins);
        Relaunch();
        EXPECT_EQ(SavedCoins(), coins);
    }

    // Answers the game's message box with its last button, and gives what it said.
    std::string CloseMessage() {
        game.WaitFor("DialogMessage");
        game.Wait(0.3);
        std::string text = game.TextOf("DialogMessage/LblMessage");
        Tap(game.IsShown("DialogMessage/Button2") ? "DialogMessage/Button2" : "DialogMessage/Button1");
        return text;
    }

    std::string CloseNativeMessage() {
        game.WaitFor("NativeMessageBox");
        std::string text = game.TextOf("NativeMessageBox/LblMessage");
        Tap("NativeButton1");
        return text;
    }

    bool IsOnUsableMainMenu() { return game.CanTap("GUIMainMenu/BtnLocal"); }

    TestServer server;
    Driver game{{.server = &server, .launches = false}};

private:
    int matches_ = 0;
};

}  // namespace hangars

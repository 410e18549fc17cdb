#pragma once

#include <deque>

#include "game/menu/SignedIn.h"
#include "game/screens/GUIBase.h"
#include "net/Client.h"

namespace hangars {

// The signed-in player and others on the same server, with the taps that lead to an online match.
class OnlineMenu : public SignedIn {
protected:
    Driver& AnotherPlayer() {
        Driver& other = others_.emplace_back(server);
        other.WaitUntil([&] { return StateOf(other).isLoggedIn; });
        other.Settle();
        return other;
    }

    static void SeekMatch(Driver& player) {
        if (!player.IsShown("GUIRooms")) player.Tap("GUIMainMenu/BtnOnline");
        player.Tap("RoomItem00/BtnPlay");
    }

    static void WaitForRoom(Driver& player) {
        player.WaitUntil([&] { return StateOf(player).sfsRoom && StateOf(player).sfsRoom->isJoined; });
    }

    static void ExpectOneMatch(const std::vector<Driver*>& players) {
        for (Driver* player : players) player->WaitForScene(GameUtil::SCENE_GAME);
        const int room = StateOf(*players.front()).sfsRoom->id;
        for (Driver* player : players) EXPECT_EQ(StateOf(*player).sfsRoom->id, room);
    }

    // The pages that are switched on once all slides are over, and the gate if it is.
    static std::string Pages(Driver& player) {
        player.Settle();
        std::string names;
        for (const GUIBase* page : Scene::Get().FindAll<GUIBase>()) {
            if (page->gameObject->ActiveSelf()) names += page->gameObject->name;
        }
        return player.IsShown("GUIGate") ? names + " behind the gate" : names;
    }

private:
    std::deque<Driver> others_;
};

}  // namespace hangars

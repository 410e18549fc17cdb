#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

class GUIMainMenu;
class SmartFoxController;

// Lets a tester play as one of four test accounts, each with save files of its own. In a developer build the
// menu scene starts with this page, and keeps the main menu and the connection switched off until it closes.
class GUISetPlayerID : public Component {
public:
    static constexpr std::array<const char*, 4> kTestIds{"90000001", "90000002", "90000003", "90000004"};

    // Whether an id has been chosen since the game was started.
    static bool& AlreadyClose();

    void Start() override;

    void BtnPlayerID1Clicked() { SetPlayerIDTo(kTestIds[0]); }
    void BtnPlayerID2Clicked() { SetPlayerIDTo(kTestIds[1]); }
    void BtnPlayerID3Clicked() { SetPlayerIDTo(kTestIds[2]); }
    void BtnPlayerID4Clicked() { SetPlayerIDTo(kTestIds[3]); }
    void SetPlayerIDTo(const std::string& playerId);

    SmartFoxController* smartFoxController = nullptr;
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};

private:
    void Close();
};

}  // namespace hangars

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Required.h"
#include "game/screens/GUIBase.h"
#include "rules/MyColour.h"

namespace hangars {

namespace ui {
class Button;
class Toggle;
}  // namespace ui

class BoardChooser;
class DialogDangerZone;
class DialogMessage2;
class DialogOptionsMore;
class GUIGate;
class GUIMainMenu;
class Player;

// Sets up a game on this device: the seats, the computer's level, the rules and the board. Its start button
// leaves the choices in GameUtil and the save, and loads the match scene. The menu scene owns it.
class GUIOptions : public GUIBase {
public:
    using Players = std::vector<std::shared_ptr<Player>>;

    // Who sits at a colour, in the order of its three toggles.
    enum class Occupant { Person, Computer, Nobody };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void BtnBackClicked();
    void BtnStartClicked();
    void BtnMoreClicked();
    void BtnMoreOkClicked();
    void BtnDangerZoneClicked();
    void BtnDangerZoneCloseClicked();

    void BtnPlaneRedClicked() { PlaneClicked(MyColour::RED); }
    void BtnPlaneYellowClicked() { PlaneClicked(MyColour::YELLOW); }
    void BtnPlaneBlueClicked() { PlaneClicked(MyColour::BLUE); }
    void BtnPlaneGreenClicked() { PlaneClicked(MyColour::GREEN); }

    // The buttons count the boards from 1. The first and the last bring rules of their own.
    void BtnMapClicked(int number);
    void BtnMap1Clicked();
    void BtnMap17Clicked();

    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<GUIGate> guiGate{this, "guiGate"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<DialogOptionsMore> dialogOptionsMore{this, "dialogOptionsMore"};
    Required<DialogDangerZone> dialogDangerZone{this, "dialogDangerZone"};
    Required<BoardChooser> boardChooser{this, "boardChooser"};

    // For each colour a person (H), the computer (A) or nobody (N).
    ui::Toggle *radRedH = nullptr, *radRedA = nullptr, *radRedN = nullptr;
    ui::Toggle *radYellowH = nullptr, *radYellowA = nullptr, *radYellowN = nullptr;
    ui::Toggle *radBlueH = nullptr, *radBlueA = nullptr, *radBlueN = nullptr;
    ui::Toggle *radGreenH = nullptr, *radGreenA = nullptr, *radGreenN = nullptr;
    Required<ui::Button> btnPlaneRed{this, "btnPlaneRed"};
    Required<ui::Button> btnPlaneYellow{this, "btnPlaneYellow"};
    Required<ui::Button> btnPlaneBlue{this, "btnPlaneBlue"};
    Required<ui::Button> btnPlaneGreen{this, "btnPlaneGreen"};
    Required<GameObject> panSinglePlayer{this, "panSinglePlayer"};
    Required<GameObject> panMultiplayer{this, "panMultiplayer"};
    Required<GameObject> panDifficulty{this, "panDifficulty"};

    Required<ui::Toggle> radDiffculty1{this, "radDiffculty1"};  // Easy, normal, hard, cheat.
    Required<ui::Toggle> radDiffculty2{this, "radDiffculty2"};
    Required<ui::Toggle> radDiffculty3{this, "radDiffculty3"};
    Required<ui::Toggle> radDiffculty4{this, "radDiffculty4"};
    Required<ui::Toggle> radTakeOff1{this, "radTakeOff1"};      // On 2, 4 or 6.
    Required<ui::Toggle> radTakeOff2{this, "radTakeOff2"};      // On 5 or 6.
    Required<ui::Toggle> radTakeOff3{this, "radTakeOff3"};      // On 6.
    Required<ui::Toggle> radUnlimited6{this, "radUnlimited6"};  // On while sixes are limited.
    Required<ui::Toggle> radCanStack1{this, "radCanStack1"};    // Stacking.
    Required<ui::Toggle> radCanStack2{this, "radCanStack2"};    // No stacking.
    Required<ui::Toggle> radEnableDangerZone{this, "radEnableDangerZone"};
    Required<GameObject> dangerZoneGO{this, "dangerZoneGO"};

    bool isMultiplayer = false;  // A choice for each colour, or else me against one computer seat.
    bool isShowingMoreDialog = false;
    bool isShowingDangerZone = false;
    MyColour myColour = MyColour::RED;
    int takeOffIndex = 0;  // See GameUtil::SetTakeOffNumbers.
    int mapId = 0;

private:
    // The rules.
    void InitDifficulty();
    void SetTakeOffButtons();
    void SetUnlimited6Button();
    void SetCanStackButton(bool defaultBool);
    void SelectBoard(int board);
    void SetDifficulty();
    void SetCanStack();
    void SetDangerZone();
    Routine GoToGameSceneWithDelay();

    // The seats (GUIOptionsSeats.cpp).
    void InitPlayers();
    static Players RestorePlayerData(int mapID);
    void ShowSeats();
    void ShowMyColour();
    void PlaneClicked(MyColour colour);
    Players ChosenPlayers() const;
    ui::Toggle& SeatToggle(MyColour colour, Occupant occupant) const;

    std::array<ui::Toggle*, 12> radPlanes{};
    std::array<ui::Button*, 4> btnPlayerColours{};
    Players players;
};

}  // namespace hangars

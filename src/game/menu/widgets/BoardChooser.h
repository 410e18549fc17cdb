#pragma once

#include <string>
#include <vector>

#include "engine/Required.h"
#include "game/screens/DialogBase.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GUIOptions;

// The gallery of boards that opens over the local set-up page, and the page's picture of the one chosen. The
// menu scene owns it.
class BoardChooser : public DialogBase {
public:
    struct Tile {
        ui::Sprite& picture;
        GameObject& chosenMark;
    };

    // The key of a board's name. Boards count from 0 here.
    static std::string NameKey(int board);

    void Update() override;

    void Open();
    void BoardClicked(int board);
    void BtnCloseClicked();
    void ShowChosen(int board);
    // The danger-zone board is pictured with its ring only while the page has the zone on.
    void ShowDangerZone(bool isOn);

    Required<GUIOptions> guiOptions{this, "guiOptions"};
    std::vector<Tile> tiles;  // By board.

    // On the page.
    Required<ui::Sprite> imgChosen{this, "imgChosen"};
    Required<ui::Label> lblChosen{this, "lblChosen"};
    // Fills the place of the danger-zone option on the other boards.
    Required<GameObject> stackingHint{this, "stackingHint"};

private:
    void HangNextPicture();
    void HangPicture(int board);
    void ShowPicture(ui::Sprite& sprite, int board) const;

    int picturesHung_ = 0;
    int chosen_ = 0;
    bool isDangerZoneOn_ = false;
};

}  // namespace hangars

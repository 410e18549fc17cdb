/*
 * Shows the boards to choose from and passes the choice to the options page. Update hangs one tile
 * picture a frame until picturesHung_ reaches the number of tiles. ShowPicture serves both the
 * tiles and the page's own picture, so the two follow the same danger-zone state.
 */
#include "game/menu/widgets/BoardChooser.h"

#include "engine/GameObject.h"
#include "engine/draw/Pictures.h"
#include "game/menu/pages/GUIOptions.h"
#include "rules/board/Board.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// That board is smaller than the others, and its picture has an empty margin.
constexpr float kDangerZonePictureScale = 1.3F;

}  // namespace

std::string BoardChooser::NameKey(int board) { return "board_name_" + std::to_string(board + 1); }

void BoardChooser::Update() {
    if (BackKeyReleased()) BtnCloseClicked();
    if (picturesHung_ < std::ssize(tiles)) HangNextPicture();
}

// One in a frame, because rasterising them all at once would hold the game up.
void BoardChooser::HangNextPicture() { HangPicture(picturesHung_++); }

// ShowPicture goes first, because the preload needs the name and scale it sets. A sprite 200 wide
// at scale 1.3 with a picture 400 wide is preloaded at 260 / 400 = 0.65.
void BoardChooser::HangPicture(int board) {
    ui::Sprite& sprite = tiles[board].picture;
    ShowPicture(sprite, board);
    Pictures& pictures = Pictures::Get();
    const float width = sprite.size.x * sprite.gameObject->localScale.x;
    pictures.Preload(sprite.sprite, width / pictures.Find(sprite.sprite)->size.x);
}

void BoardChooser::ShowPicture(ui::Sprite& sprite, int board) const {
    const bool hasDangerZone = board == rules::kDangerZoneBoard;
    const float scale = hasDangerZone ? kDangerZonePictureScale : 1;
    sprite.sprite = "_Map/map_" + std::to_string(board) + (hasDangerZone && isDangerZoneOn_ ? "_dz" : "");
    sprite.gameObject->localScale = {scale, scale, 1};
}

void BoardChooser::Open() {
    if (guiOptions->AcceptPress()) ShowDialog();
}

void BoardChooser::BoardClicked(int board) {
    if (!isActive) return;
    // The options page counts boards from 1.
    guiOptions->BtnMapClicked(board + 1);
    BtnCloseClicked();
}

void BoardChooser::BtnCloseClicked() {
    // Clearing isActive at once lets only the first call schedule the hiding, and makes
    // BoardClicked ignore taps during the delay.
    if (std::exchange(isActive, false)) ClickThen(*this, [this] { HideDialog(/*immediately=*/false); });
}

void BoardChooser::ShowChosen(int board) {
    chosen_ = board;
    for (int each = 0; each < std::ssize(tiles); ++each) tiles[each].chosenMark.SetActive(each == board);
    ShowPicture(*imgChosen, board);
    lblChosen->SetKey(NameKey(board));
    stackingHint->SetActive(board != rules::kDangerZoneBoard);
}

void BoardChooser::ShowDangerZone(bool isOn) {
    isDangerZoneOn_ = isOn;
    // Boards below picturesHung_ already have their pictures, so this one is redone only if it is
    // among them. Otherwise HangNextPicture will pick up the new flag in its turn.
    if (picturesHung_ > rules::kDangerZoneBoard) HangPicture(rules::kDangerZoneBoard);
    if (chosen_ == rules::kDangerZoneBoard) ShowPicture(*imgChosen, chosen_);
}

}  // namespace hangars

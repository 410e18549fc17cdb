/*
 * Fills one ranking row. Rows are reused, so each call sets every label and switches the medal on
 * or off.
 */
#include "game/menu/widgets/RankItemController.h"

#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr int kMedalCount = 3;

}  // namespace

void RankItemController::SetData(int rank, std::string name, std::string record) {
    // Rank 2 shows "ranking_2"; rank 4 hides the medal.
    const bool hasMedal = rank >= 1 && rank <= kMedalCount;
    if (hasMedal) ImgMedal->sprite = "ranking_" + std::to_string(rank);
    ImgMedal->gameObject->SetActive(hasMedal);
    lblRank->SetText(std::to_string(rank));
    lblName->SetText(std::move(name));
    lblRecord->SetText(std::move(record));
}

}  // namespace hangars

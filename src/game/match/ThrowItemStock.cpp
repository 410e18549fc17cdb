/*
 * Reads the item's count afresh at each update and shows either the number left or the price tag.
 */
#include "game/match/ThrowItemStock.h"

#include "engine/GameObject.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"

namespace hangars {

void ThrowItemStock::Update() {
    const int count = GameUtil::GetInstance().throwItemsCountList[static_cast<int>(item)];
    lblCount->SetText(count > 0 ? "×" + std::to_string(count) : "");
    priceTag->SetActive(count <= 0);
}

}  // namespace hangars

/*
 * Each update gives the plate the label's alpha, or 0 without a text.
 */
#include "ui/LabelPlate.h"

#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars::ui {

void LabelPlate::Update() {
    const bool showsText = label_.IsActiveAndEnabled() && !label_.Text().empty();
    plate_.colour.a = showsText ? label_.colour.a : 0;
}

}  // namespace hangars::ui

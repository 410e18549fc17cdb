/*
 * Puts a tab look's sprite name and text colour on a button and its caption.
 */
#include "game/menu/widgets/TabLook.h"

#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {

void TabLook::ApplyTo(ui::Sprite& button, ui::Label& caption) const {
    button.sprite = sprite;
    caption.colour = textColour;
}

}  // namespace hangars

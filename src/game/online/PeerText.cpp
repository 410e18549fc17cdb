/*
 * Strips markup from another player's text, then runs GameUtil's filter over it.
 */
#include "game/online/PeerText.h"

#include "game/services/GameUtil.h"
#include "ui/text/Markup.h"

namespace hangars {

std::string CleanPeerText(std::string_view text) {
    return GameUtil::GetInstance().FilterMessage(ui::StripMarkup(text));
}

}  // namespace hangars

#pragma once

#include "scenes/theme/Theme.h"

// What the shop and the coin pop-ups have in common.
namespace hangars {

class FreeCoinOffers;
class MenuPopup;

namespace scenes {

struct MenuScene;

// Gives a pop-up its background and its close button, below the depth of ordinary dialogs.
void SetUpPopup(MenuPopup& popup, const theme::DialogParts& parts, MenuScene& menu);

// Where the rows of offers go: downwards from the parent, as panels on the sky or as cards on a panel.
struct OfferColumn {
    GameObject& parent;
    float width;
    GameObject& (*surface)(GameObject& parent, std::string name, const theme::PanelOptions& options);
    int rows = 0;
};

struct Offer {
    std::string button;  // The button's name.
    std::string picture;
    std::string title;
    std::string terms;
    std::string action;
    Colour colour = theme::kGreen;
    ui::Label** amount = nullptr;  // Where the coins that it pays will be shown, above the button.
};
ui::Button& AddOffer(OfferColumn& column, const Offer& offer, theme::Action onClick);

// The daily award and the bankrupt help.
void AddCommonOffers(OfferColumn& column, FreeCoinOffers& offers);

}  // namespace scenes
}  // namespace hangars

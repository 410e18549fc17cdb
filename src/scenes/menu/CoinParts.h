#pragma once

#include "scenes/theme/Theme.h"

// The rows of free-coin offers, which the shop and the free-coin panel share.
namespace hangars {

class FreeCoinOffers;

namespace scenes {

inline constexpr float kOfferHeight = 148;
inline constexpr float kOfferStep = kOfferHeight + 14;

// Where the rows go: downwards from the parent, as panels on the sky or as cards on a panel.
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
    int coins = 0;  // Shown above the button, unless it is 0.
};
ui::Button& AddOffer(OfferColumn& column, const Offer& offer, theme::Action onClick);

// The daily award and the bankrupt help.
void AddCommonOffers(OfferColumn& column, FreeCoinOffers& offers);

}  // namespace scenes
}  // namespace hangars

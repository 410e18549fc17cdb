#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/adverts/Adverts.h"
#include "platform/store/Store.h"

namespace hangars::platform {

// The store's question before it makes an order.
struct PurchaseSheet {
    Product product;
    std::function<void(bool accepted)> answer;
};

struct BannerCard {
    BannerSize size = BannerSize::FullWidth;
    BannerPosition position = BannerPosition::Bottom;
    int tip = 0;  // Counts up from card to card; the view wraps it around its list of tips.
};

struct FullScreenCard {
    int tip = 0;
    float seconds = 0;  // How long it must be watched for its reward; 0 for a card without one.
    float secondsLeft = 0;
    std::function<void()> close;
};

// What the store and the adverts have on screen, above every scene. They fill it in, the scenes draw it
// and pass the player's answers back. Owned by the Platform.
struct Overlay {
    std::shared_ptr<PurchaseSheet> purchaseSheet;
    std::shared_ptr<FullScreenCard> fullScreenCard;
    std::vector<std::shared_ptr<BannerCard>> banners;
};

}  // namespace hangars::platform

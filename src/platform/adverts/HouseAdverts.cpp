/*
 * Shows adverts as entries in the shared overlay: a banner is a card in its list, and a
 * full-screen advert fills its single slot. Loading answers through actions posted to the
 * executor. Showing a full-screen advert parks its reward in the house object, Advance counts the
 * card down and posts the reward at zero, and the card's close function empties the slot and posts
 * the listener. Banners, adverts and posted loads refer back to the house object, so it must
 * outlive them.
 */
#include "platform/adverts/HouseAdverts.h"

#include <algorithm>
#include <utility>

#include "platform/Executor.h"
#include "platform/Overlay.h"

namespace hangars::platform {
namespace {

constexpr const char* kEmptyUnitError = "the ad unit id is empty";

}  // namespace

class HouseAdverts::HouseBanner final : public Banner {
public:
    HouseBanner(HouseAdverts& house, std::string unitId, BannerCard card)
        : house_(house), unitId_(std::move(unitId)), card_(std::make_shared<BannerCard>(card)) {}

    // Erasing a card that is not in the list does nothing, so a hidden or unloaded banner can go
    // the same way.
    ~HouseBanner() override { std::erase(house_.overlay_.banners, card_); }

    void Load() override {
        // The weak pointer does not keep the banner alive: once its self_ is gone, lock gives null
        // and the load is dropped without an answer.
        house_.executor_.Post([self = std::weak_ptr(self_)] {
            if (const auto banner = self.lock()) (*banner)->FinishLoading();
        });
    }

    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

private:
    void FinishLoading() {
        // The listeners are copied because they may destroy the banner.
        if (unitId_.empty()) {
            if (const auto listener = onLoadFailed) listener(kEmptyUnitError);
            return;
        }
        isLoaded_ = true;
        // Applies a Show or Hide that came before the load. A banner that was told neither appears
        // now, as isHidden_ starts false.
        SetHidden(isHidden_);
        // Comes last, since no member may be touched once the listener has run.
        if (const auto listener = onLoaded) listener();
    }

    // A banner that comes back brings a new tip.
    void SetHidden(bool isHidden) {
        isHidden_ = isHidden;
        auto& banners = house_.overlay_.banners;
        if (isHidden_ || !isLoaded_) {
            std::erase(banners, card_);
        } else if (std::find(banners.begin(), banners.end(), card_) == banners.end()) {
            // Reached only when the card is not listed, so showing a visible banner keeps its tip.
            // With nextTip_ at 3, the returning banner gets 3 and the next advert of either kind
            // gets 4.
            card_ = std::make_shared<BannerCard>(BannerCard{card_->size, card_->position, house_.nextTip_++});
            banners.push_back(card_);
        }
    }

    HouseAdverts& house_;
    std::string unitId_;
    std::shared_ptr<BannerCard> card_;
    bool isLoaded_ = false;
    bool isHidden_ = false;
    // Lets a posted action find out whether the banner is still there.
    std::shared_ptr<HouseBanner*> self_ = std::make_shared<HouseBanner*>(this);
};

class HouseAdverts::HouseAd final : public FullScreenAd {
public:
    HouseAd(HouseAdverts& house, std::string unitId, float seconds)
        : house_(house), unitId_(std::move(unitId)), seconds_(seconds) {}

    // An advert can be shown once, and only while no other fills the screen.
    bool CanShow() const override { return !wasShown_ && !house_.overlay_.fullScreenCard; }

    void Show(std::function<void()> onReward) override {
        if (!CanShow()) return;
        wasShown_ = true;
        // With zero seconds there is nothing to sit through, so onReward is dropped.
        if (seconds_ > 0) house_.unearnedReward_ = std::move(onReward);

        // Captures the house and a copy of the listener but not the advert, which may be destroyed
        // while its card is up. An onClosed set after Show has no effect on this card.
        const auto close = [&house = house_, listener = onClosed] {
            // This function is stored in the card itself, so the local pointer keeps its captures
            // alive until it returns.
            const auto card = std::exchange(house.overlay_.fullScreenCard, nullptr);
            // Closing early forfeits the reward; after a full run Advance has already taken it.
            house.unearnedReward_ = nullptr;
            if (card && listener) house.executor_.Post(listener);
        };
        house_.overlay_.fullScreenCard = std::make_shared<FullScreenCard>(FullScreenCard{
            .tip = house_.nextTip_++, .seconds = seconds_, .secondsLeft = seconds_, .close = close});
    }

    std::string ResponseInfo() const override { return "house card for " + unitId_; }

private:
    HouseAdverts& house_;
    std::string unitId_;
    float seconds_;
    bool wasShown_ = false;
};

void HouseAdverts::Initialize(std::function<void()> onDone) { executor_.Post(std::move(onDone)); }

std::unique_ptr<Banner> HouseAdverts::CreateBanner(std::string unitId, BannerSize size,
                                                   BannerPosition position) {
    return std::make_unique<HouseBanner>(*this, std::move(unitId), BannerCard{size, position});
}

void HouseAdverts::LoadInterstitial(const std::string& unitId, OnLoaded onLoaded) {
    Load(unitId, 0, std::move(onLoaded));
}

void HouseAdverts::LoadRewarded(const std::string& unitId, OnLoaded onLoaded) {
    Load(unitId, kVideoSeconds, std::move(onLoaded));
}

void HouseAdverts::Advance(float seconds) {
    FullScreenCard* card = overlay_.fullScreenCard.get();
    if (!card) return;
    // Stopping at zero makes the exact comparison below work: 0.01 left minus 0.016 gives 0, not
    // -0.006.
    card->secondsLeft = std::max(0.0F, card->secondsLeft - seconds);
    // The exchange empties the stored reward, so it is posted once although the card stays at zero
    // until it is closed.
    if (card->secondsLeft == 0 && unearnedReward_) executor_.Post(std::exchange(unearnedReward_, nullptr));
}

void HouseAdverts::Load(const std::string& unitId, float seconds, OnLoaded onLoaded) {
    executor_.Post([this, unitId, seconds, onLoaded = std::move(onLoaded)] {
        if (unitId.empty()) return onLoaded(nullptr, kEmptyUnitError);
        onLoaded(std::make_unique<HouseAd>(*this, unitId, seconds), {});
    });
}

}  // namespace hangars::platform

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/adverts/Adverts.h"

namespace hangars::platform {

class Executor;
struct Overlay;

// Adverts of our own: cards that show a tip. They need no network, yet load, reward and close in the
// order in which a real network's do. An interstitial can be closed at once; a rewarded video can too,
// but earns its reward only when it has run to its end.
class HouseAdverts final : public Adverts {
public:
    static constexpr float kVideoSeconds = 5;

    HouseAdverts(Executor& executor, Overlay& overlay) : executor_(executor), overlay_(overlay) {}

    void Initialize(std::function<void()> onDone) override;
    std::unique_ptr<Banner> CreateBanner(std::string unitId, BannerSize size,
                                         BannerPosition position) override;
    void LoadInterstitial(const std::string& unitId, OnLoaded onLoaded) override;
    void LoadRewarded(const std::string& unitId, OnLoaded onLoaded) override;
    void Advance(float seconds) override;

private:
    class HouseBanner;
    class HouseAd;

    void Load(const std::string& unitId, float seconds, OnLoaded onLoaded);

    Executor& executor_;
    Overlay& overlay_;
    int nextTip_ = 0;
    std::function<void()> unearnedReward_;  // Of the video on screen.
};

}  // namespace hangars::platform

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hangars::platform {

enum class BannerSize { FullWidth, MediumRectangle };
enum class BannerPosition { Top, Bottom };

// Appears as soon as it has loaded, unless it was hidden. Destroying it takes it off the screen and ends
// its events.
class Banner {
public:
    virtual ~Banner() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
};

// An interstitial or a rewarded video, good for one showing. One that is destroyed while on screen stays
// there until the player closes it, and still reports its reward and its closing.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    // `onReward` is called when a rewarded video has been watched to its end; an interstitial needs none.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual std::string ResponseInfo() const = 0;

    std::function<void()> onClosed;  // Set before Show.
};

// The advertising layer. An empty unit id fails to load. Owned by the Platform, which must outlive the
// banners and adverts that it hands out.
class Adverts {
public:
    // Gets the advert, or null and an error.
    using OnLoaded = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~Adverts() = default;

    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(std::string unitId, BannerSize size,
                                                 BannerPosition position) = 0;
    virtual void LoadInterstitial(const std::string& unitId, OnLoaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, OnLoaded onLoaded) = 0;

    // Lets a running video play on for `seconds` of unscaled time.
    virtual void Advance(float seconds) = 0;
};

}  // namespace hangars::platform

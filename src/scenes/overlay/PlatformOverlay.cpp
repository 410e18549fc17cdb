/*
 * Keeps the platform's banners, full-screen card, purchase sheet and message box on a screen that
 * stays across scenes. Each frame PlatformOverlay handles the back key, lets one Views per kind
 * match its objects to the platform's state, and then decides whether the scene below may see
 * input. The views hold no state of their own to close: a thing disappears once the platform drops
 * it.
 */
#include "scenes/overlay/PlatformOverlay.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "scenes/overlay/AdvertCards.h"
#include "scenes/overlay/SystemDialogs.h"

namespace hangars::scenes {
namespace {

using platform::Platform;

constexpr int kCameraDepth = 1000;

// From back to front.
enum Depth { kBannerDepth, kFullScreenDepth, kSheetDepth, kMessageDepth };

// The objects that show the things of one kind, each for as long as its thing is there.
template <class Thing>
class Views {
public:
    using Build = GameObject& (*)(GameObject& parent, const std::shared_ptr<Thing>& thing);

    Views(Depth depth, Build build) : depth_(depth), build_(build) {}

    // Compares by pointer: views whose thing has left the list are destroyed first, then new
    // things get a view. A null entry is skipped, so an empty single slot simply clears what was
    // shown, and a replaced thing gets a fresh view.
    void Show(GameObject& parent, std::span<const std::shared_ptr<Thing>> things) {
        std::erase_if(views_, [things](const auto& shown) {
            const bool isGone = std::find(things.begin(), things.end(), shown.first) == things.end();
            if (isGone) shown.second->Destroy();
            return isGone;
        });
        for (const auto& thing : things) {
            if (!thing || views_.contains(thing)) continue;
            GameObject& view = build_(parent, thing);
            view.depth = depth_;
            views_[thing] = &view;
        }
    }

    void Show(GameObject& parent, const std::shared_ptr<Thing>& thing) { Show(parent, {&thing, 1}); }

private:
    Depth depth_;
    Build build_;
    std::map<std::shared_ptr<Thing>, Ref<GameObject>> views_;
};

class PlatformOverlay final : public Component {
public:
    void Update() override {
        Platform& platform = Platform::Get();
        // Uses last frame's state, so the press that brings up the first modal thing does not also
        // dismiss it. It runs before the views are matched, so what it closes can vanish in this
        // same update.
        if (Input::Uncaptured().KeyPressed(Key::Escape) && wasModal_) GoBack(platform);

        banners_.Show(*gameObject, platform.overlay.banners);
        fullScreenCard_.Show(*gameObject, platform.overlay.fullScreenCard);
        purchaseSheet_.Show(*gameObject, platform.overlay.purchaseSheet);
        message_.Show(*gameObject, platform.messageBox.Current());

        CaptureInput(platform.messageBox.Current() || platform.overlay.purchaseSheet ||
                     platform.overlay.fullScreenCard);
    }

private:
    // Follows the depth order from the front and closes one thing per press.
    static void GoBack(Platform& platform) {
        if (platform.messageBox.Current()) {
            platform.messageBox.Cancel();
        } else if (const auto sheet = platform.overlay.purchaseSheet) {
            sheet->answer(false);
        } else if (const auto card = platform.overlay.fullScreenCard) {
            card->close();
        }
    }

    // The scene must not see the tap or the key that closed the last thing in front of it.
    void CaptureInput(bool isModal) {
        Input& input = Input::Uncaptured();
        // Say Escape closes the last card. In that frame wasModal_ keeps the input captured; in
        // the next ones the held key does, up to and including the frame of its release. After a
        // tap only the one extra frame is needed. Banners do not count as modal and leave the
        // scene its input.
        const bool isBackKeyBusy = input.KeyHeld(Key::Escape) || input.KeyReleased(Key::Escape);
        input.isCaptured = isModal || wasModal_ || (input.isCaptured && isBackKeyBusy);
        wasModal_ = isModal;
    }

    Views<platform::BannerCard> banners_{kBannerDepth, BuildBanner};
    Views<platform::FullScreenCard> fullScreenCard_{kFullScreenDepth, BuildFullScreenCard};
    Views<platform::PurchaseSheet> purchaseSheet_{kSheetDepth, BuildPurchaseSheet};
    Views<const platform::NativeMessageBox::Message> message_{kMessageDepth, BuildNativeMessageBox};
    bool wasModal_ = false;
};

}  // namespace

GameObject& BuildPlatformOverlay() {
    GameObject& screen = Scene::Get().CreateScreen("PlatformOverlay", kCameraDepth);
    screen.KeepAcrossScenes();
    screen.Add<PlatformOverlay>();
    return screen;
}

}  // namespace hangars::scenes

#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "platform/Overlay.h"

// How the house adverts look: each shows one tip from the rules.
namespace hangars::scenes {

// The room that a banner takes at its edge of the screen, which a scene keeps free of controls.
inline constexpr float kBannerHeight = 88;
inline constexpr float kRectangleBannerHeight = 236;

// "AdvertBanner" for a strip, "AdvertRectangle" for a card.
GameObject& BuildBanner(GameObject& parent, const std::shared_ptr<platform::BannerCard>& card);

// "AdvertFullScreen", with "BtnCloseAdvert" in its corner and, once nothing is left to wait for,
// "BtnFinishAdvert".
GameObject& BuildFullScreenCard(GameObject& parent, const std::shared_ptr<platform::FullScreenCard>& card);

}  // namespace hangars::scenes

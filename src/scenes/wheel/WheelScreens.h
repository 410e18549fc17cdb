#pragma once

namespace hangars {

class GameObject;

// The templates of the lucky wheel's two screens, which lie one over the other.
namespace scenes {

// UILuckyWheelScene: the fairground, the wheel's empty frame, the sign and the header.
GameObject& BuildFairground(GameObject& parent);
// UISpinningWheel: what comes with the prizes, from the slices to the button.
GameObject& BuildSpinningWheel(GameObject& parent);

// The height of the wheel's hub above the centre of the screen.
float WheelHubHeight();

}  // namespace scenes
}  // namespace hangars

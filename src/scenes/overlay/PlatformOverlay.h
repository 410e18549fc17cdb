#pragma once

namespace hangars {
class GameObject;
}

namespace hangars::scenes {

// Builds the screen that stands above every scene and shows what the platform has to show: its message box,
// the store's purchase sheet and the adverts. Called once, after the platform has been installed.
GameObject& BuildPlatformOverlay();

}  // namespace hangars::scenes

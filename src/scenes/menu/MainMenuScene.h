#pragma once

namespace hangars {

class Scene;

namespace scenes {

// The scene "MainMenu": start-up, the connection, and every page and dialog outside a match.
void BuildMainMenuScene(Scene& scene);

}  // namespace scenes
}  // namespace hangars

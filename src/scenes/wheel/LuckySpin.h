#pragma once

namespace hangars {

class Scene;

namespace scenes {

// The scene "LuckySpin": the lucky wheel on a fairground, with the templates of its two screens.
void BuildLuckySpinScene(Scene& scene);

}  // namespace scenes
}  // namespace hangars

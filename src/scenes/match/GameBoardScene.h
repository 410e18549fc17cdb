#pragma once

namespace hangars {

class Scene;

namespace scenes {

// The scene "GameBoard", for a local game or an online match as GameUtil has set it up.
void BuildGameBoardScene(Scene& scene);

}  // namespace scenes
}  // namespace hangars

#pragma once

#include <functional>
#include <optional>

#include "Benchmarks.h"
#include "game/match/MatchEnums.h"
#include "support/EngineDriver.h"
#include "support/LocalSetup.h"

namespace hangars {
class Canvas;
}

namespace hangars::bench {

// The game as main() puts it together, with its sound mixer and its saves on disk, but on the offscreen
// display and a virtual clock. It stands at the main menu, with no server in reach.
class DesktopGame : public EngineDriver {
public:
    // Of so many frames, one is drawn.
    int framesPerPicture = 1;
    // Told the real milliseconds of every frame.
    std::function<void(double)> onFrame;
    // The die of the boards that open next: the 2D one, or the 3D one rolled in this way.
    std::optional<Dice3DType> dice3D;

    DesktopGame(const Options& options, const std::string& dataFolder);

    void Step() override;

    // Each returns with the scene's first picture up.
    void OpenBoard(const LocalSetup& setup);
    void OpenMenu();
    // Taps for the people at the board until the result shows.
    void PlayToTheEnd();

    const Canvas& OwnCanvas() const { return *canvas_; }

private:
    void ShowLoadedScene();
    void RollDice3D();
    void Draw();

    const Canvas* canvas_ = nullptr;
    int framesSincePicture_ = 0;
};

}  // namespace hangars::bench

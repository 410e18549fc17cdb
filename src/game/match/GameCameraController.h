#pragma once

#include "engine/Component.h"
#include "game/match/BoardView.h"

namespace hangars {

class GameBoardController;

// Double-tap zoom, pinch and pan for a scene that only shows a board: it takes no plane taps and has fixed
// sizes and bounds. The camera's object owns it.
class GameCameraController final : public Component, public BoardView {
public:
    GameBoardController* gameController = nullptr;

    GameCameraController();

    void Update() override;
    void StartToZoomOut();

private:
    Player* ViewingPlayer() const override;
    void GlideCameraTo(Vec2 target) override;
    void CheckGameObjectHit(const GameObject& objectHit);
    void DoubleTapped(Vec2 boardPoint);
    void AutoTranslateCamera();
};

}  // namespace hangars

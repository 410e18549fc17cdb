#pragma once

#include <vector>

#include "engine/Ref.h"

namespace hangars {

namespace ui {
class Sprite;
}

class GameObject;
class Tween;

// The bomb of a danger zone, owned by the board. It counts the planes that land on it and shows the
// count on a bar, which pulses when the next landing will set it off.
class BomberLand {
public:
    BomberLand(int landID, int timesToExplode, std::vector<int> killLands);

    // Counts landings and tells whether the bomb goes off, in which case the caller calls Explode.
    bool StepAndExplode(int addition);
    void Explode();
    void SetProgress();
    // The bar is the display's child "ProgressBar". Without one the bomb still counts.
    void AssignDisplay(GameObject& display);

    const int landID;
    const int timesToExplode;
    int counter = 0;
    const std::vector<int> killLands;

private:
    Ref<ui::Sprite> progressBar;
    Ref<Tween> normalToDangerTweener;
};

}  // namespace hangars

#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

// How an emotion or a speech bubble comes and, four seconds later, goes.
namespace hangars {

class GameObject;
class Tween;

void PopUpBubble(GameObject& bubble, Vec3 foldedScale, Vec3 fullScale);

// Ends just as the bubble is hidden.
Tween& FoldBubbleLater(GameObject& bubble, Vec3 foldedScale);

// Of several shows in a row, which share `showsLeft`, only the last hides the bubble.
Routine HideBubbleLater(GameObject* bubble, int* showsLeft);

}  // namespace hangars

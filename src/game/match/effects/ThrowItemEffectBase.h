#pragma once

#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Sprite;
}
class AudioUtil;
class ThrowItemController;

// The two frame animations of a thrown item: its flight, at the thrower's panel, and its hit, at the
// target's.
struct ThrowScript {
    struct Frames {
        const char* prefix;
        int first;
        int last;
        int withSound;

        std::string Name(int frame) const;
    };
    // Hit frames that stay longer than the usual frame time.
    struct Hold {
        int first;
        int last;
        float seconds;
    };

    Frames flight;
    Frames hit;
    std::span<const Hold> holds;
    float lastFrameSeconds = 0;
    void (AudioUtil::*playHitSound)() const;
    Vec2 hitSize;
    Vec2 hitOffset;  // From the anchor of a target on the left.
};

// One thrown item on screen. The anchor it is at owns its object, which it destroys when it is over.
class ThrowItemEffectBase : public Component {
public:
    void Play(ThrowItemController& controller, GameObject& upParent, GameObject& targetAnchor,
              bool isTargetRightSide, bool isThrowByMe);
    void Hide();
    // How far a hit strays from the middle of its target.
    static int GetRandomRange();

    Required<ui::Sprite> sprite{this, "sprite"};

protected:
    virtual Routine PlayNow(bool isTargetRightSide, bool isThrowByMe);
    // Only the thrower hears it.
    Routine Perform(const ThrowScript* script, bool isTargetRightSide, bool isThrowByMe);

private:
    void MoveToTarget(const ThrowScript& script, bool isTargetRightSide);
    Routine Vanish();

    ThrowItemController* throwItemController = nullptr;
    GameObject* downParent = nullptr;
};

}  // namespace hangars

/*
 * Binds each kind of item to an effect class of its own, which differs from the others only in the
 * script it gives to the shared base.
 */
#pragma once

#include "game/match/effects/ThrowItemEffectBase.h"
#include "rules/ThrowItemType.h"

namespace hangars {

const ThrowScript& ScriptOf(ThrowItemType item);

// The effect of one kind of item.
template <ThrowItemType kItem>
class ThrowEffect : public ThrowItemEffectBase {
    Routine PlayNow(bool isTargetRightSide, bool isThrowByMe) override {
        // The script lies in a static table, so the pointer stays valid for as long as the routine
        // runs.
        return Perform(&ScriptOf(kItem), isTargetRightSide, isThrowByMe);
    }
};

using ThrowEggEffect = ThrowEffect<ThrowItemType::Egg>;
using ThrowBombEffect = ThrowEffect<ThrowItemType::Bomb>;
using ThrowShitEffect = ThrowEffect<ThrowItemType::Shit>;
using ThrowTomatoEffect = ThrowEffect<ThrowItemType::Tomato>;

}  // namespace hangars

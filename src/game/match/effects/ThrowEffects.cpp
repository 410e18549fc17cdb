/*
 * Holds one fixed script for each kind of thrown item, with its flight and hit pictures, sound,
 * size and offset, and finds it by the item's number.
 */
#include "game/match/effects/ThrowEffects.h"

#include "game/services/AudioUtil.h"

namespace hangars {
namespace {

constexpr ThrowScript::Hold kEggHolds[] = {{19, 19, 2.53F}};
constexpr ThrowScript::Hold kDungHolds[] = {{9, 19, 0.08F}, {20, 20, 1.05F}, {21, 23, 0.05F}};
constexpr ThrowScript::Hold kTomatoHolds[] = {{13, 13, 2.53F}};

// The order must match the values of ThrowItemType, which serve as the index. Swapped entries
// would still compile and show the wrong item.
constexpr std::array<ThrowScript, rules::kThrowItemTypeCount> kScripts{{
    {.flight = {"egg-0100", 1, 18, 10},
     .hit = {"egg-0200", 1, 22, 5},
     .holds = kEggHolds,
     .lastFrameSeconds = 0.05F,
     .playHitSound = &AudioUtil::PlayEggCrackSound,
     .hitSize = {208, 134},
     .hitOffset = {-75, 12}},
    {.flight = {"bomb0100", 0, 20, 10},
     .hit = {"bomb0200", 0, 15, 1},
     .playHitSound = &AudioUtil::PlayBombExplosionSound,
     .hitSize = {148, 172},
     .hitOffset = {-9, 18}},
    {.flight = {"shit0100", 1, 14, 7},
     .hit = {"shit0200", 1, 24, 3},
     .holds = kDungHolds,
     .playHitSound = &AudioUtil::PlayShitGetSound,
     .hitSize = {210, 130},
     .hitOffset = {-70, 27}},
    {.flight = {"tomato0100", 1, 18, 9},
     .hit = {"tomato0200", 1, 25, 3},
     .holds = kTomatoHolds,
     .playHitSound = &AudioUtil::PlayTomatoBreakSound,
     .hitSize = {254, 156},
     .hitOffset = {-60, 15}},
}};

}  // namespace

// A value outside the table makes at() throw. The result refers to static data, so callers may
// keep its address.
const ThrowScript& ScriptOf(ThrowItemType item) { return kScripts.at(static_cast<std::size_t>(item)); }

}  // namespace hangars

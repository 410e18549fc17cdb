/*
 * Plays a thrown item as two runs of sprite frames, the flight under the thrower's anchor and the
 * hit under the target's. Play attaches the object and starts the virtual PlayNow, which here only
 * waits a frame; Perform does the work for a given script. Its last step, Hide, starts the routine
 * that ends the effect.
 */
#include "game/match/effects/ThrowItemEffectBase.h"

#include <fmt/core.h>

#include "engine/Random.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/services/AudioUtil.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kFrameSeconds = 0.03F;
constexpr int kLargestStray = 20;

// Both ends of a hold are included, and the first one that matches wins.
float SecondsOfHitFrame(const ThrowScript& script, int frame) {
    for (const ThrowScript::Hold& hold : script.holds) {
        if (frame >= hold.first && frame <= hold.last) return hold.seconds;
    }
    return kFrameSeconds;
}

}  // namespace

// Pads to two digits: frame 7 ends in "07", frame 12 in "12".
std::string ThrowScript::Frames::Name(int frame) const { return fmt::format("{}{:02}", prefix, frame); }

void ThrowItemEffectBase::Play(ThrowItemController& controller, GameObject& upParent,
                               GameObject& targetAnchor, bool isTargetRightSide, bool isThrowByMe) {
    throwItemController = &controller;
    downParent = &targetAnchor;
    gameObject->SetParent(upParent);
    gameObject->localPosition = {0, 0, 0};
    gameObject->localScale = {1, 1, 1};
    StartRoutine(PlayNow(isTargetRightSide, isThrowByMe));
}

Routine ThrowItemEffectBase::PlayNow(bool /*isTargetRightSide*/, bool /*isThrowByMe*/) {
    co_await NextFrame();
}

// The script is read again after each wait, so it must outlive the routine.
Routine ThrowItemEffectBase::Perform(const ThrowScript* script, bool isTargetRightSide, bool isThrowByMe) {
    const AudioUtil& audioUtil = AudioUtil::GetInstance();
    for (int frame = script->flight.first; frame <= script->flight.last; ++frame) {
        co_await Seconds(kFrameSeconds);
        sprite->sprite = script->flight.Name(frame);
        if (isThrowByMe && frame == script->flight.withSound) audioUtil.PlayThrowItemSound();
    }

    MoveToTarget(*script, isTargetRightSide);
    for (int frame = script->hit.first; frame <= script->hit.last; ++frame) {
        // The wait belongs to the frame still on screen, hence the minus one. A hold on frame 5
        // delays the appearance of frame 6.
        co_await Seconds(SecondsOfHitFrame(*script, frame - 1));
        sprite->sprite = script->hit.Name(frame);
        if (isThrowByMe && frame == script->hit.withSound) (audioUtil.*script->playHitSound)();
    }
    // The loop never waits on the last hit frame, so its time comes from here; with 0 the effect
    // ends without this wait.
    if (script->lastFrameSeconds > 0) co_await Seconds(script->lastFrameSeconds);
    Hide();
}

void ThrowItemEffectBase::MoveToTarget(const ThrowScript& script, bool isTargetRightSide) {
    // The new parent comes first, since the position and scale set next are relative to it.
    gameObject->SetParent(*downParent);
    gameObject->localPosition = {GetRandomRange(), GetRandomRange(), 0};
    // A scale of -1 mirrors the effect for a target on the right.
    gameObject->localScale = {isTargetRightSide ? -1 : 1, 1, 1};
    sprite->size = script.hitSize;
    sprite->gameObject->localPosition = {script.hitOffset, sprite->gameObject->localPosition.z};
}

int ThrowItemEffectBase::GetRandomRange() { return Random::Get().Range(-kLargestStray, kLargestStray); }

void ThrowItemEffectBase::Hide() { StartRoutine(Vanish()); }

Routine ThrowItemEffectBase::Vanish() {
    co_await NextFrame();
    // Leaves the list before the object goes, because the controller reads the last entry to find
    // the next depth.
    std::erase(throwItemController->throwItemList, this);
    gameObject->Destroy();
}

}  // namespace hangars

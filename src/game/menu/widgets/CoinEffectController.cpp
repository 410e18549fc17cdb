/*
 * Plays the coin shower, driven by its object being switched on: Play sets the amount and
 * activates the object, OnEnable starts particles, sounds and fades, and PlaySounds switches the
 * object off at the end.
 */
#include "game/menu/widgets/CoinEffectController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "game/services/AudioUtil.h"
#include "game/services/NumberText.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr float kFadeInSeconds = 0.5F;
constexpr float kFadeOutDelay = 1.7F;
constexpr float kFadeOutSeconds = 0.3F;
constexpr int kChimeCount = 9;
constexpr float kChimeInterval = 0.22F;
constexpr float kSecondsAfterChimes = 2.24F;  // For the last coins to fall.

}  // namespace

void CoinEffectController::Play(int coinsAdded) {
    lblCoins->SetText(FormatChange(coinsAdded));
    gameObject->SetActive(true);
}

void CoinEffectController::OnEnable() {
    psDroppingCoins->Play();
    psDroppingCoinsSpark->Play();
    StartRoutine(PlaySounds());
    tween::To(*this, imgCoinsAdded->alpha, 1, kFadeInSeconds);
    // The plate is fully visible at 0.5 seconds, starts to fade at 1.7 and is gone at 2.0.
    tween::To(*this, imgCoinsAdded->alpha, 0, kFadeOutSeconds).SetDelay(kFadeOutDelay);
}

// Also sets the length of the whole effect: eight gaps of 0.22 seconds and the 2.24 after them
// make 4 seconds.
Routine CoinEffectController::PlaySounds() {
    for (int chime = 0; chime < kChimeCount; ++chime) {
        if (chime > 0) co_await Seconds(kChimeInterval);
        AudioUtil::GetInstance().PlayGetCoinsSound();
    }
    co_await Seconds(kSecondsAfterChimes);
    gameObject->SetActive(false);
}

}  // namespace hangars

#pragma once

#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/LoopingTween.h"

// The small movements that keep a page alive.
namespace hangars::scenes {

// Gently there and back for as long as the object is switched on. Motion is a kind of ui::LoopingTween.
template <class Motion>
Motion& Sway(GameObject& object, Vec3 from, Vec3 to, float seconds) {
    auto& motion = object.Add<Motion>();
    motion.from = from;
    motion.to = to;
    motion.duration = seconds;
    motion.ease = Ease::InOutSine;
    motion.loopType = LoopType::Yoyo;
    return motion;
}

// Gives the label a kind of CoinCounter, and the pulse that goes with its counting.
template <class Counter>
Counter& AddCounter(ui::Label& label) {
    Sway<ui::TweenScale>(*label.gameObject, {1, 1, 1}, {1.2F, 1.2F, 1}, 0.15F).SetEnabled(false);
    auto& counter = label.gameObject->Add<Counter>();
    counter.txtCoin = &label;
    return counter;
}

}  // namespace hangars::scenes

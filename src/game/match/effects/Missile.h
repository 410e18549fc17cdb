#pragma once

#include "engine/Component.h"

namespace hangars {

class Animator;

// A missile that sets off sideways and then chases a plane. No scene has one at present.
class Missile : public Component {
public:
    Animator* aniFlame = nullptr;
    bool isActive = false;
    float initialFlyTime = 0.3F;  // What is left of the sideways flight.
    bool isFlyLeft = true;
    float moveSpeed = 1;
    float rotationSpeed = 1;
    Ref<GameObject> planeObj;

    void Fire(GameObject& plane);
    void Hitted();

    void Update() override;

private:
    void Chase(float seconds);
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars::ui {

// Stacks its object's children, those that are switched on, downwards from the object, each as tall as its
// widgets are. It acts on its first frame, after a change of language and when asked.
class Table : public Component {
public:
    float spacing = 0;

    void Reposition();

    void Awake() override;
    void Start() override { Reposition(); }
};

}  // namespace hangars::ui

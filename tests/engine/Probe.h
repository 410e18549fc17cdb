/*
 * Records the lifecycle and click callbacks that a component receives, in the order they arrive,
 * so that a test can compare the whole sequence with the one it expects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace hangars {

using Trace = std::vector<std::string>;

// Writes the steps it is given into a trace, as "object.Step".
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnClick() override { Note("OnClick"); }

private:
    void Note(const std::string& step) { trace_.push_back(gameObject->name + "." + step); }

    // Held by reference, so the trace must outlive the probe.
    Trace& trace_;
};

}  // namespace hangars

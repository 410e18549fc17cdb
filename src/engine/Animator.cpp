/*
 * Works out the picture from the scaled time since the state began rather than advancing anything
 * each frame, so time scale 0 holds it. Play and OnEnable only set the state and its start.
 */
#include "engine/Animator.h"

#include "engine/Clock.h"
#include "engine/Log.h"

namespace hangars {

void Animator::Play(std::string_view stateName) {
    const auto found = std::find_if(states.begin(), states.end(),
                                    [stateName](const State& state) { return state.name == stateName; });
    if (found == states.end()) return LogMissing("animation", stateName);
    state_ = found - states.begin();
    startTime_ = Clock::Get().time;
}

std::string_view Animator::Frame() const {
    if (state_ >= states.size() || states[state_].frames.empty()) return {};
    const State& state = states[state_];
    const auto frame = static_cast<std::size_t>((Clock::Get().time - startTime_) / state.secondsPerFrame);
    // With three frames of 0.1 s each, 0.45 s gives frame 4: a loop shows index 1, a single run
    // stays at index 2.
    return state.frames[state.loops ? frame % state.frames.size() : std::min(frame, state.frames.size() - 1)];
}

void Animator::OnEnable() {
    state_ = 0;
    startTime_ = Clock::Get().time;
}

void Animator::Draw(const DrawContext& context) { context.DrawCentred(Frame(), size); }

void Animator::Prepare() {
    for (const State& state : states) {
        for (const std::string& frame : state.frames) Preload(frame, size);
    }
}

}  // namespace hangars

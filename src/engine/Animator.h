#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"

namespace hangars {

// Shows a named run of pictures one after the other. Being enabled starts the first state.
class Animator : public Renderer {
public:
    struct State {
        std::string name;
        std::vector<std::string> frames;
        float secondsPerFrame = 0.05F;
        bool loops = false;  // Otherwise the last frame stays.
    };

    std::vector<State> states;
    Vec2 size{0, 0};  // In the object's own units; zero means each picture's natural size.

    // Plays the state from its first frame.
    void Play(std::string_view stateName);
    // The picture being shown.
    std::string_view Frame() const;

    void OnEnable() override;
    void Draw(const DrawContext& context) override;
    void Prepare() override;

private:
    std::size_t state_ = 0;
    double startTime_ = 0;
};

}  // namespace hangars

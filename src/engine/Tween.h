#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace hangars {

class GameObject;

enum class LoopType { Restart, Yoyo };

// A value on its way to another, made by the functions in `tween` below and set up by chained calls:
//
//     tween::MoveLocal(*gameObject, {0, 0, 0}, 0.2F).SetEase(Ease::OutSine).OnComplete([this] { ... });
//
// It is linear and follows the time scale unless told otherwise, reads its starting value when its delay is
// over, goes on while its target is switched off, and ends without completing when the target is destroyed
// (so a completion may use the target and its components). Tweens owns it; keep a Ref to steer it later.
class Tween final : public Object {
public:
    static constexpr int kForever = -1;

    using Apply = std::function<void(float progress)>;
    // Reads the starting value and gives the function that moves on from it.
    using Begin = std::function<Apply()>;

    Tween(const Object& target, const void* subject, float seconds, Begin begin, bool ignoresTimeScale);

    Tween& SetEase(Ease ease);
    Tween& SetId(std::string_view id);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Advances with the fixed step, which stands still at time scale 0.
    Tween& InFixedSteps();
    Tween& IgnoreTimeScale(bool ignores = true);
    // Kills the earlier tweens of the same value.
    Tween& Replacing();
    Tween& OnComplete(std::function<void()> completion);

    Tween& Pause();
    Tween& Play();
    // Back to the starting value, paused.
    Tween& Rewind();
    bool IsPlaying() const { return !isPaused_ && !isOver_; }
    // Ends it where it is, without its completion.
    void Kill();

private:
    friend class Tweens;

    void Advance(float seconds);

    Ref<const Object> target_;
    const void* subject_;
    float duration_;
    Begin begin_;
    Apply apply_;
    std::function<void()> completion_;
    std::string id_;
    Ease ease_ = Ease::Linear;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    float delay_ = 0;
    double elapsed_ = 0;
    bool ignoresTimeScale_;
    bool isFixed_ = false;
    bool isPaused_ = false;
    bool isOver_ = false;
};

// The running tweens of one engine, which owns it.
class Tweens {
public:
    // What new tweens start with.
    bool defaultIgnoresTimeScale = false;

    static Tweens& Get();

    // The subject is the address of the value, which tells Replacing what to kill.
    Tween& Add(const Object& target, const void* subject, float seconds, Tween::Begin begin);
    void Kill(std::string_view id);
    void KillAllOf(const Object& target);
    bool IsPlaying(std::string_view id) const;
    // One line for each tween that is playing towards an end; those that loop forever are left out.
    std::vector<std::string> Pending() const;

private:
    friend class Engine;
    friend class Tween;

    void Advance(bool isFixedStep);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace tween {

// Any field of the target: a panel's alpha, a widget's colour, one coordinate of a position.
Tween& To(const Object& target, float& field, float to, float seconds);
Tween& To(const Object& target, Vec2& field, Vec2 to, float seconds);
Tween& To(const Object& target, Vec3& field, Vec3 to, float seconds);
Tween& To(const Object& target, Colour& field, Colour to, float seconds);
// A number that is handed to a function.
Tween& Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

Tween& MoveLocal(GameObject& object, Vec3 to, float seconds);
Tween& Move(GameObject& object, Vec3 worldTo, float seconds);
Tween& Scale(GameObject& object, Vec3 to, float seconds);
// Turns through every degree between the local angle and the one given, also beyond 360.
Tween& Rotate(GameObject& object, float toDegrees, float seconds);

}  // namespace tween

}  // namespace hangars

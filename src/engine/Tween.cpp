/*
 * Moves values over time by calling a stored function with a progress that normally runs from 0 to
 * 1. The functions in `tween` wrap a field or setter in a Begin closure and hand it to
 * Tweens::Add, which owns the result and returns it for chained set-up. Tweens::Advance then steps
 * each playing tween in either the fixed or the frame pass, and Tween::Advance turns elapsed time
 * into eased progress. Killed tweens stay in the list, marked as over, until the end of a pass.
 */
#include "engine/Tween.h"

#include "engine/EngineParts.h"
#include "engine/GameObject.h"

namespace hangars {
namespace {

// Frames that add up to a tween's time must finish it, whatever the rounding.
constexpr double kTolerance = 1e-5;

// Lands on the very value asked for, which the arithmetic alone may miss.
template <class T>
T Between(T from, T to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

template <class T>
Tween& OfField(const Object& target, T& field, T to, float seconds) {
    // The closure keeps a reference to the field, so the field must live as long as the target.
    // The inner capture copies the starting value only when Begin is called.
    return Tweens::Get().Add(target, &field, seconds, [&field, to] {
        return [&field, from = field, to](float progress) { field = Between(from, to, progress); };
    });
}

}  // namespace

Tween::Tween(const Object& target, const void* subject, float seconds, Begin begin, bool ignoresTimeScale)
    : target_(&target),
      subject_(subject),
      duration_(seconds),
      begin_(std::move(begin)),
      ignoresTimeScale_(ignoresTimeScale) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    id_ = id;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count;
    loopType_ = type;
    return *this;
}

Tween& Tween::InFixedSteps() {
    isFixed_ = true;
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool ignores) {
    ignoresTimeScale_ = ignores;
    return *this;
}

// Tweens match by the address they change. One without a subject, as Value makes, neither replaces
// nor is replaced.
Tween& Tween::Replacing() {
    for (const auto& other : Tweens::Get().tweens_) {
        if (other.get() != this && subject_ && other->subject_ == subject_) other->Kill();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> completion) {
    completion_ = std::move(completion);
    return *this;
}

Tween& Tween::Pause() {
    isPaused_ = true;
    return *this;
}

Tween& Tween::Play() {
    isPaused_ = false;
    return *this;
}

Tween& Tween::Rewind() {
    // The delay runs again too, but a starting value already read is kept. Before the first step
    // there is nothing to put back.
    elapsed_ = 0;
    if (apply_ && target_) apply_(0);
    return Pause();
}

void Tween::Kill() {
    isOver_ = true;
    Expire();
}

void Tween::Advance(float seconds) {
    elapsed_ += seconds;
    const double running = elapsed_ - delay_;
    if (running < -kTolerance) return;
    if (!apply_) apply_ = begin_();

    // The tolerance lets the last step finish although summed frame times fall just short. A
    // duration of 0 completes on the first step after the delay.
    const bool isComplete = loops_ != kForever && running + kTolerance >= double{duration_} * loops_;
    const double loopsRun = duration_ > 0 ? std::max(0.0, running) / duration_ : 0;
    // With 0.5 s a loop, 0.6 s gives 1.2 loops: loop 1, t 0.2, which Yoyo turns into 0.8.
    // Completion uses the last loop with t 1, so two Yoyo loops end back at progress 0.
    const auto loop = isComplete ? loops_ - 1 : static_cast<std::int64_t>(loopsRun);
    const auto t = isComplete ? 1 : static_cast<float>(loopsRun - static_cast<double>(loop));
    apply_(Eased(ease_, loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t));

    // The applied function may itself kill the tween, and then no completion follows.
    if (!isComplete || isOver_) return;
    Kill();
    if (completion_) completion_();
}

Tweens& Tweens::Get() { return CurrentParts().tweens; }

Tween& Tweens::Add(const Object& target, const void* subject, float seconds, Tween::Begin begin) {
    // Each tween has its own allocation, so the returned reference survives growth of the list,
    // until a pass removes the finished tween.
    return *tweens_.emplace_back(
        std::make_unique<Tween>(target, subject, seconds, std::move(begin), defaultIgnoresTimeScale));
}

// An empty id matches every tween that was given none.
void Tweens::Kill(std::string_view id) {
    for (const auto& tween : tweens_) {
        if (tween->id_ == id) tween->Kill();
    }
}

void Tweens::KillAllOf(const Object& target) {
    for (const auto& tween : tweens_) {
        if (tween->target_.Get() == &target) tween->Kill();
    }
}

bool Tweens::IsPlaying(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const auto& tween) {
        return tween->id_ == id && tween->IsPlaying() && tween->target_;
    });
}

std::vector<std::string> Tweens::Pending() const {
    std::vector<std::string> pending;
    for (const auto& tween : tweens_) {
        if (!tween->IsPlaying() || !tween->target_ || tween->loops_ == Tween::kForever) continue;
        const auto* object = dynamic_cast<const GameObject*>(tween->target_.Get());
        const auto* component = dynamic_cast<const Component*>(tween->target_.Get());
        if (component) object = component->gameObject;
        pending.push_back(fmt::format("tween {}on {}", tween->id_.empty() ? "" : "\"" + tween->id_ + "\" ",
                                      object ? object->name : "a service"));
    }
    return pending;
}

// A tween that a completion starts has its first step in the next pass.
void Tweens::Advance(bool isFixedStep) {
    const Clock& clock = Clock::Get();
    // Completions may add tweens and reallocate the list, hence the index and the count taken
    // beforehand.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        // Checked before stepping, since the closures refer to fields of the target.
        if (!tween.target_) tween.Kill();
        if (!tween.IsPlaying() || tween.isFixed_ != isFixedStep) continue;
        const float frameTime = tween.ignoresTimeScale_ ? clock.realDeltaTime : clock.deltaTime;
        tween.Advance(isFixedStep ? Clock::kFixedStep : frameTime);
    }
    // Erasing waits until the loop is done, so that indexes stay valid.
    std::erase_if(tweens_, [](const auto& tween) { return tween->isOver_; });
}

namespace tween {

Tween& To(const Object& target, float& field, float to, float seconds) {
    return OfField(target, field, to, seconds);
}
Tween& To(const Object& target, Vec2& field, Vec2 to, float seconds) {
    return OfField(target, field, to, seconds);
}
Tween& To(const Object& target, Vec3& field, Vec3 to, float seconds) {
    return OfField(target, field, to, seconds);
}
Tween& To(const Object& target, Colour& field, Colour to, float seconds) {
    return OfField(target, field, to, seconds);
}

Tween& Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    // Unlike a field's, this starting value is fixed at the call, not read after the delay.
    return Tweens::Get().Add(target, nullptr, seconds, [from, to, set = std::move(set)] {
        return [from, to, set](float progress) { set(Between(from, to, progress)); };
    });
}

Tween& MoveLocal(GameObject& object, Vec3 to, float seconds) {
    return To(object, object.localPosition, to, seconds);
}

Tween& Move(GameObject& object, Vec3 worldTo, float seconds) {
    // Sharing MoveLocal's subject lets Replacing on either one kill the other.
    return Tweens::Get().Add(object, &object.localPosition, seconds, [&object, worldTo] {
        return [&object, from = object.Position(), worldTo](float progress) {
            object.SetPosition(Between(from, worldTo, progress));
        };
    });
}

Tween& Scale(GameObject& object, Vec3 to, float seconds) {
    return To(object, object.localScale, to, seconds);
}

// From 350 to 10 it turns back through 340 degrees, not onward through 20.
Tween& Rotate(GameObject& object, float toDegrees, float seconds) {
    return To(object, object.localAngle, toDegrees, seconds);
}

}  // namespace tween

}  // namespace hangars

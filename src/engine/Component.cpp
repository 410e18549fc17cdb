#include "engine/Component.h"

#include "engine/EngineParts.h"

namespace hangars {

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Refresh();
}

void Component::Refresh() {
    Scene& scene = gameObject->scene_;
    if (!isAwake_) {
        if (!gameObject->activeInHierarchy_) return;
        if (scene.assemblyLevel_ > 0) {
            scene.asleep_.emplace_back(this);
            return;
        }
        isAwake_ = true;
        if (steps_.start) scene.starting_.emplace_back(this);
        if (steps_.update) scene.updating_.emplace_back(this);
        if (steps_.fixedUpdate) scene.fixedUpdating_.emplace_back(this);
        Awake();
    }

    const bool shouldRun = isEnabled_ && gameObject->activeInHierarchy_;
    if (std::exchange(isRunning_, shouldRun) == shouldRun) return;
    if (shouldRun) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    CurrentParts().scheduler.Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    CurrentParts().scheduler.Stop(Scheduler::Kind::Routine, *this, name);
}

void Component::StopAllRoutines() { CurrentParts().scheduler.Stop(Scheduler::Kind::Routine, *this); }

void Component::Invoke(std::string_view name, float seconds, std::function<void()> call) {
    CurrentParts().scheduler.Call(*this, name, seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    CurrentParts().scheduler.Stop(Scheduler::Kind::Call, *this, name);
}

void Component::CancelAllInvokes() { CurrentParts().scheduler.Stop(Scheduler::Kind::Call, *this); }

bool Component::IsInvoking(std::string_view name) const {
    return CurrentParts().scheduler.Has(Scheduler::Kind::Call, *this, name);
}

}  // namespace hangars

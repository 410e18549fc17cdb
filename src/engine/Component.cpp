/*
 * Carries a component through its steps and hands its routines and delayed calls to the engine's
 * scheduler. Refresh is the one place that wakes, enables or disables, comparing what the
 * component should be with what it is. Required fields link themselves into a list during
 * construction, which CheckWiring later walks to report those still unset.
 */
#include "engine/Component.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/EngineParts.h"
#include "engine/Log.h"

namespace hangars {
namespace {

// The class's name as it is written, without the namespaces.
std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> written(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && written ? written.get() : mangled;
    // The search goes back from the first '<', so colons within template arguments don't count:
    // "hangars::Slot<std::string>" becomes "Slot<std::string>".
    const auto lastColon = name.rfind("::", name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

// Where the object stands, as "Root/Parent/Object".
std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

}  // namespace

// Each field puts itself at the head of the list, so the walk meets the last declared first. The
// base class is built before the fields, so required_ is already null when the first one arrives.
RequiredField::RequiredField(Component& owner, const char* name) : name_(name), next_(owner.required_) {
    owner.required_ = this;
}

RequiredField::RequiredField(const RequiredGroup& group, const char* name)
    : RequiredField(group.owner_, name) {
    groupName_ = group.name_;
}

void Component::CheckWiring() const {
    for (const RequiredField* field = required_; field; field = field->Next()) {
        if (!field->IsSet()) {
            const char* group = field->GroupName();
            LogError("{} on {} was built without its {}{}{}", ClassName(*this), PathOf(*gameObject),
                     group ? group : "", group ? "." : "", field->Name());
        }
    }
}

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Refresh();
}

void Component::Refresh() {
    Scene& scene = gameObject->scene_;
    if (!isAwake_) {
        if (!gameObject->activeInHierarchy_) return;
        // While the scene is being assembled the component is only noted down, so its Awake
        // doesn't run among half-built objects.
        if (scene.assemblyLevel_ > 0) {
            scene.asleep_.emplace_back(this);
            return;
        }
        // Set before Awake, so that a SetEnabled called from within it doesn't wake the component
        // twice.
        isAwake_ = true;
        if (steps_.start) scene.starting_.emplace_back(this);
        if (steps_.update) scene.updating_.emplace_back(this);
        if (steps_.fixedUpdate) scene.fixedUpdating_.emplace_back(this);
        Awake();
    }

    // Read after Awake, which may have changed either switch. A component that is not enabled
    // still wakes.
    const bool shouldRun = isEnabled_ && gameObject->activeInHierarchy_;
    // The new state is stored before the hook runs, so a hook that switches the component again
    // gets the matching call, and a repeated Refresh does nothing.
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

// Routines and delayed calls share one scheduler; the kind keeps equal names apart.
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

/*
 * Keeps routines and delayed calls as tasks and runs those that are due. Start runs a routine at
 * once up to its first wait, while Call only sets a due time; RunDue then takes up each task whose
 * time has come. Stopping a task merely marks it as over, and Sweep frees it afterwards, so a
 * routine can stop itself while it is running.
 */
#include "engine/Scheduler.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace hangars {
namespace {

// Six frames of 1/60 s must count as 0.1F seconds, although they add up to a little less.
constexpr double kTolerance = 1e-5;

// The class of the component, as its source names it.
std::string ClassOf(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangled name is allocated with malloc, so free must release it. On failure the mangled
    // name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    std::string text = status == 0 ? name.get() : mangled;
    if (text.starts_with("hangars::")) text.erase(0, std::string_view("hangars::").size());
    return text;
}

}  // namespace

bool Scheduler::Task::Matches(Kind wanted, const Component& of, std::string_view named) const {
    return !isOver && kind == wanted && owner.Get() == &of && (named.empty() || name == named);
}

void Scheduler::Task::WaitFor(Wait wait) {
    const Clock& clock = Clock::Get();
    ignoresTimeScale = wait.ignoresTimeScale;
    // A wait of 0.1 begun at time 2 is due at about 2.09999.
    dueTime = (ignoresTimeScale ? clock.realTime : clock.time) + wait.seconds - kTolerance;
    // Keeps even a wait of zero from ending in the frame it began.
    waitingSinceFrame = clock.frame;
}

// Runs the innermost routine, entering those it awaits and returning to those that await it, until one waits.
void Scheduler::Task::Resume() {
    // The routine may stop its own task while it runs, so isOver is tested before each step.
    while (!isOver) {
        Routine::Handle outer;
        Routine::Handle current = routine.handle_;
        while (current.promise().inner) outer = std::exchange(current, current.promise().inner);

        current.resume();

        if (!current.done()) {
            // An inner routine here means the step ended by awaiting one, which the next turn
            // enters.
            if (!current.promise().inner) return WaitFor(current.promise().wait);
        } else if (outer) {
            // Unlinked as it is destroyed, or the outer promise's destructor would destroy it a
            // second time. The next turn resumes the outer routine.
            std::exchange(outer.promise().inner, nullptr).destroy();
        } else {
            isOver = true;
        }
    }
}

bool Scheduler::CanRunRoutines(const Component* owner) {
    return owner && owner->gameObject->activeInHierarchy_ && !owner->gameObject->isDoomed_;
}

void Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    if (!CanRunRoutines(&owner)) {
        Log("no routine can start on {}: it is off", owner.gameObject->name);
        return;
    }
    // Held by pointer, so a task keeps its address when its own routine starts others and tasks_
    // grows.
    tasks_.push_back(
        std::make_unique<Task>(Task{Kind::Routine, &owner, std::string(name), std::move(routine)}));
    tasks_.back()->Resume();
}

void Scheduler::Call(Component& owner, std::string_view name, float seconds, std::function<void()> call) {
    tasks_.push_back(std::make_unique<Task>(Task{Kind::Call, &owner, std::string(name)}));
    tasks_.back()->call = std::move(call);
    tasks_.back()->WaitFor(Seconds(seconds));
}

void Scheduler::Stop(Kind kind, const Component& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (task->Matches(kind, owner, name)) task->isOver = true;
    }
}

bool Scheduler::Has(Kind kind, const Component& owner, std::string_view name) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const auto& task) { return task->Matches(kind, owner, name); });
}

std::vector<std::string> Scheduler::Pending() const {
    std::vector<std::string> pending;
    for (const auto& task : tasks_) {
        const Component* owner = task->owner;
        if (task->isOver || !owner || (task->kind == Kind::Routine && !CanRunRoutines(owner))) continue;
        pending.push_back(fmt::format(
            "{} {}of {} on {}", task->kind == Kind::Routine ? "routine" : "delayed call",
            task->name.empty() ? "" : "\"" + task->name + "\" ", ClassOf(*owner), owner->gameObject->name));
    }
    return pending;
}

void Scheduler::StopOrphans() {
    for (const auto& task : tasks_) {
        // Delayed calls are left alone: they run even while their object is off, as long as the
        // owner exists.
        if (task->kind == Kind::Routine && !CanRunRoutines(task->owner)) task->isOver = true;
    }
}

void Scheduler::RunDue() {
    const Clock& clock = Clock::Get();
    // Tasks added during the loop wait for the next run.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        const double now = task.ignoresTimeScale ? clock.realTime : clock.time;
        if (task.isOver || now < task.dueTime || task.waitingSinceFrame == clock.frame || !task.owner)
            continue;
        if (task.kind == Kind::Routine) {
            task.Resume();
        } else {
            // Marked first, so that inside the call Has no longer finds this task.
            task.isOver = true;
            task.call();
        }
    }
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->isOver || !task->owner; });
}

}  // namespace hangars
